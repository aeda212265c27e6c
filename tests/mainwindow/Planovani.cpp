/*
 * Finds places of the open region by name and reads list rows back as names, for the planning
 * tests to compare.
 */
#include "mainwindow/Planovani.h"

#include "model/TUzel.h"

namespace bltest {

TUzel* SMapou901::misto(const std::string& nazev)
{
    return bltest::mistoOblasti(*h->Stav().Oblast(), nazev);
}

std::vector<std::string> SMapou901::nazvy(QTreeWidget* s)
{
    std::vector<std::string> v;
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        v.push_back(MistoRadku(s->topLevelItem(i))->Nazev);
    return v;
}

}  // namespace bltest
