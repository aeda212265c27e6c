#include "FormulareProgramu.h"

std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu()
{
    std::vector<std::unique_ptr<QWidget>> formulare;
    // No windows are built yet: the file holds the vocabulary and the
    // message texts.
    return formulare;
}
