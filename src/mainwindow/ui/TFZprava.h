#pragma once
// The program's message box: a text beside a one-letter icon in the colours
// of its kind, a title by kind and one of four button sets, titles and
// captions from the message table (section "FZprava").
//
//     const int odpoved = TFZprava::Zobraz(text, bl::MessageKind::Question, bl::ButtonsYesNoCancel);
//
// Code below the windows calls bl::showMessage; PripojTFZpravu routes those
// messages here. Each message gets a box of its own, so a message raised
// while another box is showing (from a timer, a worker thread) never
// changes the box already on screen.
#include "platform/MessageService.h"

#include <QDialog>

#include <memory>

#include <string>

namespace Ui {
class TFZprava;
}

class TFZprava : public QDialog {
    Q_OBJECT
public:
    explicit TFZprava(QWidget* rodic = nullptr);
    ~TFZprava() override;

    // Shows the text (plain text, line breaks kept) modally over the active
    // window and returns the answer: 0 OK or Yes, 1 No, 2 Cancel, 3 All.
    // Closing the box or Esc gives 0 for OK, 2 for Yes/No/Cancel and 1 for
    // Yes/No and Yes/No/All. UI thread only.
    static int Zobraz(const std::string& text, bl::MessageKind druh, int tlacitka = bl::ButtonsOk);
    static int Zobraz(const std::string& text, int druh, int tlacitka);

    // Prepares this box for one message (what Zobraz does before it runs
    // the box); the layout is made again when the box is shown.
    void Nastav(const std::string& text, bl::MessageKind druh, int tlacitka);
    // The answer of the last run; before an answer, the preset one of the set.
    int Vysledek() const { return vysledek_; }

    // The answers' captions in the texts in force; an empty text of the
    // language file gives the built-in one, so no button is left bare.
    enum class Odpoved { Ok, Ano, Ne, Storno, Vse };
    static QString Popisek(Odpoved odpoved);

protected:
    // Esc and the close box reject the box, which leaves the preset answer.
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui::TFZprava> ui_;
    void rozvrhni();

    int tlacitka_ = bl::ButtonsOk;
    int vysledek_ = bl::AnswerOk;
    bl::MessageKind druh_ = bl::MessageKind::Information;
};

// The instance that the program entry creates at start-up, for the form
// registry and the language file; messages use boxes of their own.
extern TFZprava* FZprava;

// Makes the message box the handler of bl::showMessage. A message from a
// worker thread is shown on the UI thread while the worker waits for the
// answer; so the UI thread must not wait for a worker that may ask
// something (it joins workers only once they cannot). Without a
// QApplication the message goes to stderr with the default answer. Returns
// the handler installed before.
bl::MessageHandler PripojTFZpravu();
