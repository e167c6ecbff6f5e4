#include "tools/talvend/leiras.h"

#include "platform/parallel.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/pictureset/szerkeszto_kepkeszlet.h"

#include <QThreadPool>
#include <future>
#include <limits>

namespace talvend {

std::vector<képrekord> képtábla;
std::int32_t utolsó_index = -1;

képrekord leírás_sorokból(const QStringList& sorok)
{
    using namespace képkészlet;
    képrekord r;
    első_nyolc_sor(r, sorok);
    if (sorok.size() > sor_hamis)
        r.további = sorok.mid(sor_hamis);
    return r;
}

std::optional<képrekord> leírás_olvasás(const QString& leírásútvonal)
{
    const auto sorok = képkészlet::leírás_sorai(leírásútvonal, std::numeric_limits<int>::max());
    if (!sorok)
        return std::nullopt;
    return leírás_sorokból(*sorok);
}

bool leírás_írás(const képrekord& r)
{
    textfile::Writer író;
    for (const QString& sor : képkészlet::első_nyolc_sor_írásra(r))
        író.line(sor);
    for (const QString& sor : r.további)
        író.line(sor);
    return író.save(r.leírásútvonal);
}

QString új_képszám(const QString& mappa)
{
    return képkészlet::új_képútvonal(mappa).mid(képkészlet::útvonal_hozzá(mappa, QString()).size());
}

namespace {

// A picture's description beside it: its name with ".wms" for ".wmf".
QString leírásneve(const QString& kép) { return kép.left(kép.size() - 4) + QStringLiteral(".wms"); }

// One listing of a folder's pictures with their descriptions as read.
struct Olvasás {
    QString mappa;
    QStringList nevek;
    std::vector<std::optional<képrekord>> leírások;
};

Olvasás olvasás(const QString& mappa)
{
    Olvasás o;
    o.mappa = mappa;
    // One listing serves both the count and the records, so a file added
    // meanwhile cannot shift the table against the files.
    o.nevek = paths::listFiles(mappa, {QStringLiteral("*.wmf")});
    const QString rekordmappa = képkészlet::útvonal_hozzá(mappa, QString());
    // The folder's place on this disk is looked up once: looked up for each
    // description, its letter-case-blind search cost more than reading the
    // whole set. The records keep the paths the editor shows and saves to.
    const QString helyimappa = paths::local(rekordmappa);
    // The descriptions are read side by side: a few hundred small files cost
    // more in their opening and reading than in anything done with them.
    o.leírások.resize(static_cast<std::size_t>(o.nevek.size()));
    parallel::forIndices(int(o.nevek.size()), [&](int i) {
        const QString leírásnév = leírásneve(o.nevek[i]);
        o.leírások[static_cast<std::size_t>(i)] =
            leírás_olvasás(helyimappa.isEmpty() ? rekordmappa + leírásnév : helyimappa + leírásnév);
    }, *QThreadPool::globalInstance());
    return o;
}

std::future<Olvasás>& előre_olvasott()
{
    static std::future<Olvasás> olvasott;
    return olvasott;
}

} // namespace

void előolvasás(const QString& mappa)
{
    if (!előre_olvasott().valid())
        előre_olvasott() = std::async(std::launch::async, olvasás, mappa);
}

void képkészlet_betöltés(const képkészlet::Haladásjelző& haladás,
                         const std::function<void(const QString& név, int index)>& listába, const QString& mappa)
{
    Olvasás o;
    if (előre_olvasott().valid())
        o = előre_olvasott().get();
    if (o.mappa != mappa)
        o = olvasás(mappa);
    const QString rekordmappa = képkészlet::útvonal_hozzá(mappa, QString());
    const int összes = static_cast<int>(o.nevek.size());
    képtábla.assign(static_cast<std::size_t>(összes), {});
    utolsó_index = összes - 1;
    if (haladás)
        haladás(0, összes);
    // The list and the progress follow in order on the calling thread.
    for (int i = 0; i < összes; ++i) {
        const QString& kép = o.nevek[i];
        képrekord& r = képtábla[static_cast<std::size_t>(i)];
        if (auto& leírás = o.leírások[static_cast<std::size_t>(i)])
            r = std::move(*leírás);
        r.képútvonal = rekordmappa + kép;
        r.leírásútvonal = rekordmappa + leírásneve(kép);
        if (listába)
            listába(r.név, i);
        if (haladás)
            haladás(i + 1, összes);
    }
}

} // namespace talvend
