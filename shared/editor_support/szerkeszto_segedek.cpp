#include "shared/editor_support/szerkeszto_segedek.h"

#include "shared/windows/picture_box.h"
#include "shared/wordtools/frm_sajatszotar.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>

namespace szerkesztő_segéd {

void gombcsere(QPushButton& engedett, QPushButton& tiltott)
{
    tiltott.setEnabled(false);
    tiltott.setDefault(false);
    engedett.setEnabled(true);
    engedett.setDefault(true);
}

void kép_megjelenítés(windows::PictureBox& doboz, const picture::Picture& kép)
{
    if (kép.isNull()) {
        doboz.clearPicture();
        return;
    }
    const picture::Picture rajz = kép;
    doboz.setPicture([rajz](QPainter& p, const QRectF& r) { rajz.draw(p, r); }, rajz.naturalSize());
}

picture::Picture vágólapról()
{
    const QMimeData* adat = QApplication::clipboard()->mimeData();
    if (!adat || !adat->hasImage())
        return {};
    const QImage kép = qvariant_cast<QImage>(adat->imageData());
    return kép.isNull() ? picture::Picture{} : picture::Picture::fromImage(kép);
}

void vágólapra(const picture::Picture& kép)
{
    QClipboard* vágólap = QApplication::clipboard();
    vágólap->clear();
    if (!kép.isNull())
        vágólap->setImage(kép.toImage({}, Qt::white));
}

Sajátszótár::Sajátszótár(QWidget* szerkesztő, std::function<void(const QString&)> beszúrás,
                         std::function<void()> bezárás)
    : szerkesztő_(szerkesztő), beszúrás_(std::move(beszúrás)), bezárás_(std::move(bezárás))
{
}

Sajátszótár::~Sajátszótár() { delete ablak_.data(); }

frm_sajátszótár& Sajátszótár::ablak()
{
    if (!ablak_) {
        ablak_ = new frm_sajátszótár(szerkesztő_);
        ablak_->beszúrás = beszúrás_;
        ablak_->bezárás = [this] {
            bezár();
            if (bezárás_)
                bezárás_();
        };
    }
    return *ablak_;
}

void Sajátszótár::bezár()
{
    if (!ablak_)
        return;
    frm_sajátszótár* ablak = ablak_.data();
    ablak_.clear();
    ablak->bezárás = nullptr;
    ablak->hide();
    ablak->deleteLater();
}

void Sajátszótár::jelölés(bool bejelölve, const QString& név)
{
    if (!bejelölve) {
        bezár();
        return;
    }
    frm_sajátszótár& a = ablak();
    if (!név.isEmpty())
        a.beírás(név);
    a.show();
    if (szerkesztő_)
        szerkesztő_->activateWindow();
}

} // namespace szerkesztő_segéd
