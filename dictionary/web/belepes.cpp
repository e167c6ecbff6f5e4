// The one name the dictionary looks up in this library.
#include "dictionary/frm_sugo.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void ozvel_zivera_webablak_megnyitas()
{
    szótár::frm_súgó::megnyitás();
}
