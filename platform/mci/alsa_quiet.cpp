/*
 * Replaces ALSA's error handler with a function that drops each message it gets.
 */
#include "platform/mci/alsa_quiet.h"

#include <alsa/asoundlib.h>

namespace mci {

namespace {
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
} // namespace

void quietenAlsa() { snd_lib_error_set_handler(&ignoreAlsaError); }

} // namespace mci
