#pragma once
// "Úprava média": one photo's or text's file name and note, of the media
// manager's list.
// One instance for the run ("FDetailMedia_1").
#include <memory>
#include <QDialog>

class QWidget;
namespace Ui {
class TFDetailMedia;
}


class TData;
class TOblast;

class TFDetailMedia : public QDialog {
    Q_OBJECT
public:
    explicit TFDetailMedia(QWidget* rodic = nullptr);
    ~TFDetailMedia() override;

    // True on OK: the item has the typed name and note, and the journal one
    // "UPRAVA DATA|..." line (also when nothing changed).
    bool Zobraz(TData* data, TOblast* oblast);

private:
    std::unique_ptr<Ui::TFDetailMedia> ui_;
};

extern TFDetailMedia* FDetailMedia;
