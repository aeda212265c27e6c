#pragma once
// The bubble over the rectangle of another region on the overview: its
// name and file, maintainer, country or recommended paper map, the date of
// its file and its counts. Registered as "FBublinaOblasti_1".
#include "mainwindow/ui/Bublina.h"

#include <memory>
#include <string>

class QWidget;
namespace Ui {
class TFBublinaOblasti;
}

class THlavickaOblasti;

class TFBublinaOblasti : public TBublina {
    Q_OBJECT
public:
    explicit TFBublinaOblasti(QWidget* rodic = nullptr);
    ~TFBublinaOblasti() override;

    // `slozka` the maps folder (the date is that of the region's file).
    void Zobraz(const THlavickaOblasti& hlavicka, const std::string& slozka, int ppi);

private:
    std::unique_ptr<Ui::TFBublinaOblasti> ui_;
};
