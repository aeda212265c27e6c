/*
 * Binds an editable combo box and its two buttons to a list file. Typing reaches zmenaTextu, which
 * picks a matching item and enables the button that applies; pridej and odeber change the items
 * and pass the whole list to uloz. Code that changes the combo itself raises meni_, so that its
 * own signals do not come back through zmenaTextu, and then sets the buttons directly where they
 * must change.
 */
#include "diary/ui/VyberovySeznam.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>

#include <vector>

#include "diary/SeznamyVyberu.h"
#include "model/Slozky.h"

TVyberovySeznam::TVyberovySeznam(QComboBox* seznam, QAbstractButton* pridat, QAbstractButton* odstranit,
                                 std::string soubor, QObject* rodic)
    : QObject(rodic), seznam_(seznam), pridat_(pridat), odstranit_(odstranit), soubor_(std::move(soubor))
{
    // Comes before setCompleter, because making the box editable creates the line edit that brings
    // a default completer with it.
    seznam_->setEditable(true);
    // Names are added by the button only, and nothing completes what is typed.
    seznam_->setInsertPolicy(QComboBox::NoInsert);
    seznam_->setCompleter(nullptr);
    // The drop-down list: a click outside it that closes it would be lost.
    seznam_->view()->window()->installEventFilter(this);
    connect(seznam_, &QComboBox::editTextChanged, this, &TVyberovySeznam::zmenaTextu);
    connect(pridat_, &QAbstractButton::clicked, this, &TVyberovySeznam::pridej);
    connect(odstranit_, &QAbstractButton::clicked, this, &TVyberovySeznam::odeber);
}

void TVyberovySeznam::Nacti()
{
    if (!QFileInfo(QString::fromStdString(SlozkaDeniku() + soubor_)).isFile())
        return;
    // Clearing the items also empties the edit box, so the typed text is kept aside and put back.
    // The buttons are not refreshed here; a following NastavText does that.
    const QString text = seznam_->currentText();
    meni_ = true;
    seznam_->clear();
    for (const std::string& p : NactiSeznamVyberu(soubor_))
        seznam_->addItem(QString::fromStdString(p));
    // Adding to an empty combo box selects its first item; this undoes it before the text returns.
    seznam_->setCurrentIndex(-1);
    seznam_->setEditText(text);
    meni_ = false;
}

void TVyberovySeznam::NastavText(const QString& text, bool vybrat)
{
    meni_ = true;
    seznam_->setCurrentIndex(-1);
    seznam_->setEditText(text);
    meni_ = false;
    // With an item "Trek" and the text "TREK", picking shows "Trek", while the other branch
    // selects the item but leaves "TREK" in the box. zmenaTextu is called by hand because meni_
    // silenced the signal above.
    if (vybrat) {
        zmenaTextu(text);
        return;
    }
    const int i = text.isEmpty() ? -1 : najdi(text);
    if (i >= 0) {
        // The item is the one "Odstranit" removes; the text keeps its letters.
        meni_ = true;
        seznam_->setCurrentIndex(i);
        seznam_->setEditText(text);
        meni_ = false;
    }
    povolTlacitka(text, i);
}

QString TVyberovySeznam::Text() const { return seznam_->currentText(); }

bool TVyberovySeznam::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (udalost->type() != QEvent::MouseButtonPress)
        return false;
    auto* seznam = static_cast<QWidget*>(objekt);
    const auto* mys = static_cast<QMouseEvent*>(udalost);
    // Presses inside the list go on to it as usual; only those outside are looked up among the
    // dialog's buttons.
    if (seznam->rect().contains(mys->position().toPoint()))
        return false;
    // A button of the dialog clicked while the list is open closes the list
    // and acts, as it would with the list closed.
    QWidget* okno = seznam_->window();
    auto* tlacitko = qobject_cast<QAbstractButton*>(okno->childAt(okno->mapFromGlobal(mys->globalPosition().toPoint())));
    if (!tlacitko || !tlacitko->isEnabled())
        return false;
    // The list closes before the click, so the button's handler runs with no popup open. Returning
    // true then consumes the press.
    seznam_->hidePopup();
    tlacitko->click();
    return true;
}

int TVyberovySeznam::najdi(const QString& text) const
{
    // Whole names are compared, not beginnings, and the first match wins when names differ only in
    // case.
    const QString mala = text.toLower();
    for (int i = 0; i < seznam_->count(); ++i)
        if (seznam_->itemText(i).toLower() == mala)
            return i;
    return -1;
}

void TVyberovySeznam::povolTlacitka(const QString& text, int nalezena)
{
    // An empty text can be neither added nor removed.
    pridat_->setEnabled(!text.isEmpty() && nalezena < 0);
    odstranit_->setEnabled(!text.isEmpty() && nalezena >= 0);
}

void TVyberovySeznam::zmenaTextu(const QString& text)
{
    if (meni_)
        return;
    const int nalezena = text.isEmpty() ? -1 : najdi(text);
    // Nothing is set when the item is already picked with its exact letters, since setting the
    // text again would move the cursor to the end.
    if (nalezena >= 0 && (seznam_->itemText(nalezena) != text || seznam_->currentIndex() != nalezena)) {
        // The item's own letters replace the typed ones.
        meni_ = true;
        seznam_->setCurrentIndex(nalezena);
        seznam_->setEditText(seznam_->itemText(nalezena));
        meni_ = false;
    }
    povolTlacitka(text, nalezena);
}

void TVyberovySeznam::pridej()
{
    const QString text = seznam_->currentText();
    if (text.isEmpty())
        return;
    meni_ = true;
    seznam_->addItem(text);
    seznam_->setCurrentIndex(seznam_->count() - 1);
    meni_ = false;
    // meni_ kept zmenaTextu from running, so the buttons are switched here: the text is now a
    // listed, picked item.
    pridat_->setEnabled(false);
    odstranit_->setEnabled(true);
    uloz();
}

void TVyberovySeznam::odeber()
{
    const int i = seznam_->currentIndex();
    // An editable combo box can keep its index while other text is typed, so the item is removed
    // only if the box still names it.
    if (i < 0 || seznam_->itemText(i).toLower() != seznam_->currentText().toLower())
        return;
    const QString text = seznam_->currentText();
    meni_ = true;
    seznam_->removeItem(i);
    seznam_->setCurrentIndex(-1);
    // The name stays in the box, so "Přidat" can put it back at the end of the list.
    seznam_->setEditText(text);
    meni_ = false;
    pridat_->setEnabled(true);
    odstranit_->setEnabled(false);
    uloz();
}

void TVyberovySeznam::uloz()
{
    std::vector<std::string> polozky;
    for (int i = 0; i < seznam_->count(); ++i)
        polozky.push_back(seznam_->itemText(i).toStdString());
    UlozSeznamVyberu(soubor_, polozky);
}
