#pragma once

#include <QString>

#include <stdexcept>

namespace szövegosztály_szerver {

// The errors a member raises to its caller. The object keeps its state
// whenever one is raised: every member checks before it changes anything.
enum class Hibafajta {
    tartományon_kívül, // a position or count past the letter table
    típuseltérés,      // a text where a number is needed
    null_használata,   // the null value where a text or a number is needed
    túl_nagy,          // a text or length above the cap, a number past 32 bits
};

class Hiba : public std::runtime_error {
public:
    explicit Hiba(Hibafajta fajta);

    Hibafajta fajta() const { return fajta_; }
    // The Hungarian wording the caller sees.
    QString üzenet() const;

private:
    Hibafajta fajta_;
};

} // namespace szövegosztály_szerver
