/*
 * Builds the progress dialog around its own worker and lets the wait end once, by cancel or by
 * Skonci(). Both endings set konec_ first and delete the dialog later, so the second to come does
 * nothing.
 */
#include "model/ui/TCekaniNaPraci.h"

#include <QPushButton>

#include "platform/Dpi.h"
#include "platform/Worker.h"

TCekaniNaPraci::TCekaniNaPraci(QWidget* rodic, const std::string& text, const std::string& storno)
    : QProgressDialog(rodic)
{
    setObjectName(QStringLiteral("FCekani"));
    setWindowModality(Qt::WindowModal);
    setLabelText(QString::fromStdString(text));
    auto* tlacitko = new QPushButton(QString::fromStdString(storno), this);
    tlacitko->setObjectName(QStringLiteral("BStorno"));
    setCancelButton(tlacitko);
    // An empty range shows a busy bar until the first progress() sets percent.
    setRange(0, 0);
    setMinimumDuration(0);
    // 320 pixels at 96 dpi, so 480 at 144.
    setMinimumWidth(bl::dpiX(this) * 320 / 96);
    setAutoClose(false);
    setAutoReset(false);
    prace_ = new bl::Worker(this);
    prace_->setObjectName(QStringLiteral("WCekani"));
    connect(prace_, &bl::Worker::progress, this, [this](int p) {
        setRange(0, 100);
        setValue(p);
    });
    connect(this, &QProgressDialog::canceled, this, [this] {
        if (konec_)
            return;
        konec_ = true;
        prace_->abandon();
        emit Zruseno();
        deleteLater();
    });
}

void TCekaniNaPraci::Skonci()
{
    if (konec_)
        return;
    konec_ = true;
    hide();
    deleteLater();
}
