/*
 * Holds one pointer to the collection in use, which starts at the built-in default, and answers
 * the games' questions about look and timed message from it, falling back to the first collection
 * where a field is null.
 */
#include "shared/gamekit/gyujtemeny.h"

#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/profile.h"

namespace játékkészlet {

namespace {
const Gyűjtemény*& jelenlegi()
{
    static const Gyűjtemény* g = &Gyűjtemény::első();
    return g;
}
} // namespace

const Gyűjtemény& Gyűjtemény::első()
{
    static const Gyűjtemény g;
    return g;
}

const Gyűjtemény& gyűjtemény() { return *jelenlegi(); }

// Only the address is kept, so a temporary passed here would leave later reads dangling.
void gyűjtemény_beállítás(const Gyűjtemény& g) { jelenlegi() = &g; }

const windows::Profile& profil()
{
    const windows::Profile* p = gyűjtemény().profil;
    return p ? *p : windows::Profile::firstCollection();
}

void üzenet(const QString& szöveg, std::int16_t tized)
{
    if (auto* saját = gyűjtemény().időzített_üzenet)
        saját(szöveg, tized);
    else
        Module_hasznos::időzített_üzenet(szöveg, tized);
}

} // namespace játékkészlet
