#pragma once
// Removing many entries of a list with a built-in cursor in one pass.

// Removes every entry for which `vybrat` holds; a cursor on a removed
// entry goes off the list (to its end).
template <class Seznam, class F>
void OdeberZeSeznamu(Seznam& seznam, typename Seznam::iterator& kurzor, F&& vybrat)
{
    for (auto it = seznam.begin(); it != seznam.end();) {
        if (vybrat(*it)) {
            if (it == kurzor)
                kurzor = seznam.end();
            it = seznam.erase(it);
        } else {
            ++it;
        }
    }
}
