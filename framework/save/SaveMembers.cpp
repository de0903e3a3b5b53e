/*
 * Lists pointers into both vectors; declaring another member afterwards may invalidate them.
 */
#include "framework/save/SaveMembers.h"

std::vector<const SaveMembers::Member*> SaveMembers::All() const {
    std::vector<const Member*> all;
    for (auto& f : fields)
        all.push_back(&f);
    for (auto& p : properties)
        all.push_back(&p);
    return all;
}
