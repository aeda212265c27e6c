#include "FormulareProgramu.h"

#include "mainwindow/ui/TFAbout.h"
#include "mainwindow/ui/TFZprava.h"
#include "regions/ui/TFOblast.h"

std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu()
{
    std::vector<std::unique_ptr<QWidget>> formulare;
    formulare.push_back(std::make_unique<TFAbout>());
    formulare.push_back(std::make_unique<TFZprava>());
    formulare.push_back(std::make_unique<TFOblast>());
    return formulare;
}
