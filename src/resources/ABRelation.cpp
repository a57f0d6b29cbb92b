/*
 * Keeps two name lists for one bundle, in the order names were added, through shared helpers that
 * search from the front.
 */
#include "resources/ABRelation.h"

#include <algorithm>

namespace FrameWork::HotUpdate {
namespace {

void AddOnce_ABRelation(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

bool RemoveAndTestEmpty(std::vector<std::string>& list, const std::string& name) {
    // A name that is not listed changes nothing, and the result is still true if the list was
    // already empty.
    std::erase(list, name);
    return list.empty();
}

}  // namespace

void ABRelation::AddDepence(const std::string& ab) {
    AddOnce_ABRelation(_listAllDepenceAB, ab);
}
void ABRelation::AddReference(const std::string& ab) {
    AddOnce_ABRelation(_listAllReferenceAB, ab);
}
bool ABRelation::RemoveDepence(const std::string& ab) {
    return RemoveAndTestEmpty(_listAllDepenceAB, ab);
}
bool ABRelation::RemoveReference(const std::string& ab) {
    return RemoveAndTestEmpty(_listAllReferenceAB, ab);
}

}  // namespace FrameWork::HotUpdate
