#pragma once
// Which bundles one bundle depends on and which refer to it; each name once.
#include <string>
#include <vector>

namespace FrameWork::HotUpdate {

class ABRelation {
public:
    explicit ABRelation(std::string abName) : _abName(std::move(abName)) {}

    // --- adding (a name already listed is not added again) ---
    void AddDepence(const std::string& ab);
    void AddReference(const std::string& ab);
    // --- removing: true when the list is empty afterwards ---
    bool RemoveDepence(const std::string& ab);
    bool RemoveReference(const std::string& ab);

    const std::vector<std::string>& GetAllDepence() const { return _listAllDepenceAB; }
    const std::vector<std::string>& GetAllReference() const { return _listAllReferenceAB; }

private:
    std::string _abName;
    std::vector<std::string> _listAllDepenceAB;    // bundles it depends on
    std::vector<std::string> _listAllReferenceAB;  // bundles that refer to it
};

}  // namespace FrameWork::HotUpdate
