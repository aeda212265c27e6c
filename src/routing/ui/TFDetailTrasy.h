#pragma once
// "Detail trasy": the name, short note, difficulty and bike type of one
// route. The route dialog opens it read-only for a listed route and editable
// for the route being saved; the main window opens it for the current route.
// One instance for the run (FDetailTrasy, registered as "FDetailTrasy_1").

#include <memory>
#include <QDialog>

class QEvent;
class QObject;
class QWidget;
namespace Ui {
class TFDetailTrasy;
}

class TTrasa;
struct TNazvyKonstant;

class TFDetailTrasy : public QDialog {
    Q_OBJECT
public:
    // Modes of Zobraz.
    static constexpr int Uprava = 1;
    static constexpr int JenCteni = 2;

    explicit TFDetailTrasy(QWidget* rodic = nullptr);
    ~TFDetailTrasy() override;

    // Shows the route's properties; mode 2 read-only, any other editable. The
    // vocabulary gives the difficulty and bike-type names. True when OK was
    // pressed; only then, and only when editable, the route's name, note,
    // difficulty and bike type take the controls.
    bool Zobraz(TTrasa& trasa, int rezim, const TNazvyKonstant& nazvy);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    std::unique_ptr<Ui::TFDetailTrasy> ui_;
    bool potvrzeno_ = false;
    bool jenCteni_ = false;
};

// The route properties dialog of the run; null until the program entry creates it.
extern TFDetailTrasy* FDetailTrasy;
