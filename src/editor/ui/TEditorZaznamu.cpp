/*
 * Holds the behaviour common to the record editors, which derive from this dialog and supply
 * KresliNahled. A derived editor sets up its window, OK button and note once, then for a run calls
 * ZacniBeh, UkazRezim and ProvedBeh and reads Prijato afterwards. The mode in rezim_ decides what
 * can be written, where the focus goes and whether shape points may be changed.
 */
#include "editor/ui/TEditorZaznamu.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidgetItem>

#include "editor/ui/TFProfilTvar.h"
#include "model/Piktogramy.h"
#include "model/ui/FiltrSouboru.h"
#include "platform/Dpi.h"

TEditorZaznamu::TEditorZaznamu(QWidget* rodic) : QDialog(rodic)
{
    // Made before the form's controls, whose signals may already redraw.
    nahled_ = new QTimer(this);
    nahled_->setObjectName(QStringLiteral("TPreview"));
    nahled_->setSingleShot(true);
    nahled_->setInterval(1000);
    connect(nahled_, &QTimer::timeout, this, [this] { KresliNahled(); });
}

TEditorZaznamu::~TEditorZaznamu() = default;

int TEditorZaznamu::Ppi() const { return bl::dpiX(this); }

void TEditorZaznamu::PripravOkno(QSize nejmensi, QSize velikost)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    const int ppi = Ppi();
    // Sizes are given for 96 dpi: a width of 400 becomes 600 on a screen of 144 dpi.
    setMinimumSize(nejmensi * ppi / 96);
    if (velikost.isValid())
        resize(velikost * ppi / 96);
}

void TEditorZaznamu::NastavPoznamku(QPlainTextEdit* poznamka, bool enterJeOk)
{
    poznamka_ = poznamka;
    enterJeOk_ = enterJeOk;
    poznamka->installEventFilter(this);
    poznamka->setMaximumHeight(poznamka->fontMetrics().lineSpacing() * 4);
}

void TEditorZaznamu::ZacniBeh(int rezim)
{
    rezim_ = rezim == 0 || rezim == 1 ? rezim : 2;
    // Cleared for the new run, so that a cancelled run does not report the acceptance of the one
    // before.
    prijato_ = false;
}

void TEditorZaznamu::ProvedBeh(std::initializer_list<QTimer*> casovace)
{
    exec();
    // The dialog object outlives exec, so a timer still pending would fire on a closed window.
    nahled_->stop();
    for (QTimer* c : casovace)
        c->stop();
}

void TEditorZaznamu::Prijmi()
{
    prijato_ = true;
    accept();
}

void TEditorZaznamu::UkazRezim(const TOvladaceRezimu& o) const
{
    const bool uprava = rezim_ != 2;
    o.Id->setReadOnly(rezim_ != 0);
    o.MinId->setVisible(rezim_ == 0);
    o.MaxId->setVisible(rezim_ == 0);
    // QWidget has no read-only switch, hence the casts; a widget of another type passes through
    // unchanged.
    for (QWidget* w : o.JenProCteni) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!uprava);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->setReadOnly(!uprava);
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            s->setReadOnly(!uprava);
    }
    for (QWidget* w : o.Povolene)
        w->setEnabled(uprava);
    for (QWidget* w : o.Viditelne)
        w->setVisible(uprava);
    ok_->setDefault(true);
    if (uprava && o.Fokus)
        o.Fokus->setFocus();
    else
        ok_->setFocus();
}

const TPiktogramy& TEditorZaznamu::Piktogramy()
{
    const int ikona = VelikostIkony();
    // Made on first use and again when the icon size differs. That replaces the old set, so a
    // reference returned earlier must not be kept across a change of dpi.
    if (!piktogramy_ || piktogramy_->Sirka() != ikona)
        piktogramy_ = std::make_unique<TPiktogramy>(ikona, TSeznamPiktogramu::Itinerar);
    return *piktogramy_;
}

QIcon TEditorZaznamu::Obrazek(int index)
{
    const TPiktogramy& p = Piktogramy();
    if (index < 0 || !p.MaObrazek(index))
        return {};
    return QIcon(QPixmap::fromImage(p.Obrazek(index)));
}

void TEditorZaznamu::NaplnDruhy(QComboBox* box, int pocet, const std::function<int(int)>& obrazek,
                                const std::function<std::string(int)>& nazev)
{
    const int ikona = VelikostIkony();
    // Clearing and filling move the current index; the blocker keeps the box's handlers from
    // taking that for a choice by the user.
    const QSignalBlocker b(box);
    box->clear();
    box->setIconSize(QSize(ikona, ikona));
    for (int i = 0; i < pocet; ++i)
        box->addItem(Obrazek(obrazek(i)), QString::fromStdString(nazev(i)));
}

bool TEditorZaznamu::NovyBodTvaru(QString& sirka, QString& delka) const
{
    return FProfilTvar && rezim_ != 2 && FProfilTvar->Zobraz(1, 0, sirka, delka);
}

bool TEditorZaznamu::UpravBodTvaru(QTreeWidgetItem* radek) const
{
    if (!FProfilTvar || rezim_ == 2 || !radek)
        return false;
    // The dialog works on copies, so a cancelled edit leaves the row's texts as they were.
    QString sirka = radek->text(1), delka = radek->text(2);
    if (!FProfilTvar->Zobraz(1, 1, sirka, delka))
        return false;
    radek->setText(1, sirka);
    radek->setText(2, delka);
    return true;
}

QString TEditorZaznamu::SouborImportu(const std::string& filtr, bool lomitko)
{
    QFileDialog od(this, QString(), QString::fromStdString(adresarOtevreni_));
    od.setObjectName(QStringLiteral("OD"));
    od.setAcceptMode(QFileDialog::AcceptOpen);
    od.setFileMode(QFileDialog::ExistingFile);
    od.setNameFilters(FiltrySouboru(filtr));
    if (od.exec() != QDialog::Accepted || od.selectedFiles().isEmpty())
        return {};
    const QString soubor = od.selectedFiles().first();
    adresarOtevreni_ = QFileInfo(soubor).absolutePath().toStdString() + (lomitko ? "/" : "");
    return soubor;
}

void TEditorZaznamu::keyPressEvent(QKeyEvent* e)
{
    // In view mode Esc is the OK button.
    if (e->key() == Qt::Key_Escape && rezim_ == 2 && ok_) {
        ok_->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TEditorZaznamu::eventFilter(QObject* o, QEvent* e)
{
    if (o == poznamka_ && poznamka_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (enterJeOk_ && ok_)
                ok_->click();
            // Enter is consumed even when it clicks nothing, which keeps a line break from being
            // typed into the note.
            return true;
        }
        // At 256 characters a printable key is dropped, unless a selection is there for it to
        // replace. Backspace and the arrows carry no printable text and still work.
        if (!k->text().isEmpty() && k->text().at(0).isPrint() && poznamka_->toPlainText().size() >= 256 &&
            !poznamka_->textCursor().hasSelection())
            return true;
    }
    return QDialog::eventFilter(o, e);
}
