/*
 * Drives the controls of a file-list import dialog and the worker that reads the files. The caller
 * takes the names from Soubory, calls Zacatek, starts its work on Prace and calls Konec once the
 * results are in. Button states follow from the list and the selection through obnov, which stands
 * back while the worker runs.
 */
#include "editor/ui/SouboryImportu.h"

#include <QDialog>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "model/ui/DialogySouboru.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"

TSouboryImportu::TSouboryImportu(QDialog* dialog, const Ovladace& o, const std::string& titulek,
                                 const std::string& filtr)
    : QObject(dialog), dialog_(dialog), o_(o), titulek_(titulek), filtr_(filtr), prace_(new bl::Worker(dialog))
{
    prace_->setObjectName(QStringLiteral("PraceImportu"));
    o_.Seznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    o_.Klavesy->installEventFilter(this);
    connect(o_.Prochazet, &QPushButton::clicked, this, &TSouboryImportu::prochazet);
    connect(o_.Odstranit, &QPushButton::clicked, this, &TSouboryImportu::odstranit);
    connect(o_.OdstranitVse, &QPushButton::clicked, this, [this] {
        o_.Seznam->clear();
        obnov();
    });
    connect(o_.Seznam, &QTreeWidget::itemSelectionChanged, this, &TSouboryImportu::obnov);
    connect(o_.Storno, &QPushButton::clicked, this, [this] {
        if (Bezi()) {
            // The work is given up before Konec, because Konec relies on obnov, and obnov does
            // nothing while the worker still runs.
            prace_->abandon();
            Konec();
        } else {
            dialog_->reject();
        }
    });
    connect(prace_, &bl::Worker::progress, o_.Prubeh, &QProgressBar::setValue);
}

void TSouboryImportu::Vymaz()
{
    prace_->abandon();
    o_.Seznam->clear();
    o_.Prubeh->setValue(0);
    obnov();
}

void TSouboryImportu::Pridej(const QStringList& soubory)
{
    for (const QString& s : soubory) {
        auto* p = new QTreeWidgetItem(o_.Seznam);
        p->setText(0, s);
    }
    obnov();
}

std::vector<std::string> TSouboryImportu::Soubory() const
{
    std::vector<std::string> v;
    for (int i = 0; i < o_.Seznam->topLevelItemCount(); ++i)
        v.push_back(o_.Seznam->topLevelItem(i)->text(0).toStdString());
    return v;
}

bool TSouboryImportu::Bezi() const { return prace_->isRunning(); }

void TSouboryImportu::Zacatek()
{
    // Storno is left out, since it is the way to stop the reading.
    for (QWidget* w : std::initializer_list<QWidget*>{o_.Prochazet, o_.Odstranit, o_.OdstranitVse, o_.Start})
        w->setEnabled(false);
    o_.Prubeh->setValue(0);
}

void TSouboryImportu::Konec()
{
    o_.Prubeh->setValue(0);
    // Browsing needs no rows; the other buttons depend on the list and are left to obnov.
    o_.Prochazet->setEnabled(true);
    obnov();
}

void TSouboryImportu::obnov()
{
    // A selection can still change during the reading and must not bring the buttons back.
    if (Bezi())
        return;
    const bool radky = o_.Seznam->topLevelItemCount() > 0;
    o_.Odstranit->setEnabled(!o_.Seznam->selectedItems().isEmpty());
    o_.OdstranitVse->setEnabled(radky);
    o_.Start->setEnabled(radky);
}

void TSouboryImportu::prochazet()
{
    if (Bezi())
        return;
    const QStringList soubory = VyberSouboryKOtevreni(dialog_, QString::fromStdString(titulek_),
                                                      QString::fromStdString(filtr_), AdresarOtevreni, true);
    Pridej(soubory);
}

void TSouboryImportu::odstranit()
{
    if (Bezi())
        return;
    // Deleting a tree item also takes it out of its tree, so no separate removal is needed.
    qDeleteAll(o_.Seznam->selectedItems());
    obnov();
}

bool TSouboryImportu::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Insert) {
            prochazet();
            return true;
        }
        // Delete asks the button, which is off without a selection; Insert needs no such test, as
        // prochazet itself refuses while the worker runs.
        if (k == Qt::Key_Delete && o_.Odstranit->isEnabled()) {
            odstranit();
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

void OhlasChybyImportu(const std::vector<std::string>& chyby)
{
    if (chyby.empty())
        return;
    std::string text;
    for (const std::string& c : chyby)
        text += (text.empty() ? "" : "\n") + c;
    bl::showMessage(text, bl::MessageKind::Error);
}
