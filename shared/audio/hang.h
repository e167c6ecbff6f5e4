#pragma once

#include <QString>

// Sound effects and music of the utility module. One sound at a time plays
// on the wave alias "hang", each new one cutting off the last; music plays
// on the sequencer alias "midi", independent of it.
namespace Module_hasznos {

// Plays one wave file, replacing the sound that plays. The empty text only
// stops; "*" stands for the data root's "null.wav", and the caller's
// variable then receives that path. A file that cannot play is passed over.
void hang_lejátszás(QString& útvonal);
void hang_lejátszás(const QString& útvonal);

// A praise sound drawn from the sound settings' list, or silence when
// praise sounds are off.
void sikerhang_lejátszás();
// An error sound drawn from the sound settings' list, or the system beep
// when error sounds are off.
void hibahang_lejátszás();

// Plays one MIDI file, replacing the music; the empty text only stops.
void zene_lejátszás(const QString& útvonal);
// Pauses the music that plays, or resumes the music that is paused; a
// refusal of the device is shown in a message window.
void zene_szünet_váltás();
// The sequencer's mode: it begins with "playing", "paused" or "stopped";
// empty when no music is open.
QString zene_állapot();
// True while music plays or is paused.
bool zene_szól_vagy_szünetel();

// The playlist timer's tick: while music is enabled and the sequencer is
// idle, selects the next playlist entry (which starts it) and makes its
// text the reference window's caption.
void Timer_zene_Timer();
// Connects the reference window's `Timer_zene` to `Timer_zene_Timer`; a
// reloaded reference window is connected again. Call at start-up.
void zene_időzítő_bekötése();

// What the main windows' music settings item does: stops the playlist
// timer and the music, shows the music settings dialog modally, and then
// runs the timer again exactly when music is enabled.
void zenebeállítás_megnyitása();

} // namespace Module_hasznos
