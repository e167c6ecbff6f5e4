#pragma once

#include "launcher/zizava/komponensregisztracio.h"

#include <QDialog>
#include <QLabel>

namespace zizava {

// "Lomirka Kvarda Programcsalád": tells the user that the family is being
// set up on this computer while the first-run set-up works, then closes
// itself. A set-up that failed is reported before the window closes.
class frm_firststart : public QDialog {
public:
    explicit frm_firststart(const QString& adatgyökér, QWidget* parent = nullptr);

    QLabel Label1;
    QLabel Label2;
    QLabel Label3;

    // Repaints so the texts are visible, runs the set-up, closes the window.
    void Form_Activate();
    const Regisztráció& eredmény() const { return eredmény_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QString adatgyökér_;
    Regisztráció eredmény_;
    bool fut_ = false;
    bool kész_ = false;
};

} // namespace zizava
