#pragma once
// A pick list of the diary's dialogs: an editable combo box whose items are
// one of the lists kept beside the diaries (bikes, components, currencies;
// diary/SeznamyVyberu.h), with its "Přidat" and "Odstranit" buttons. Typing
// a listed name in any letter case picks that item; "Přidat" appends the
// typed name, "Odstranit" removes the picked item, and either writes the
// whole list to its file at once, so the change stays even when the dialog
// is then cancelled and the next dialog reads it.
#include <QObject>
#include <QString>

#include <string>

class QAbstractButton;
class QComboBox;

class TVyberovySeznam : public QObject {
    Q_OBJECT
public:
    // `soubor` is the list's file name in the diary folder ("kola.txt").
    TVyberovySeznam(QComboBox* seznam, QAbstractButton* pridat, QAbstractButton* odstranit, std::string soubor,
                    QObject* rodic = nullptr);

    // The items become the file's lines when the file exists; otherwise
    // they stay as they are.
    void Nacti();
    // Shows the text. With `vybrat` its item is picked as typing picks it
    // (its caption replacing the letters of the text); without, the text
    // stays as it is and only the buttons follow it.
    void NastavText(const QString& text, bool vybrat);
    QString Text() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void zmenaTextu(const QString& text);
    int najdi(const QString& text) const;
    void povolTlacitka(const QString& text, int nalezena);
    void pridej();
    void odeber();
    void uloz();

    QComboBox* seznam_;
    QAbstractButton* pridat_;
    QAbstractButton* odstranit_;
    std::string soubor_;
    bool meni_ = false;
};
