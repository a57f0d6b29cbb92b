/*
 * Reads "id": without the column the present id stays; a NULL or unconvertible cell gives 0.
 */
#include "data/SqlDataBase.h"

namespace Wexlo {

SqlDataBase* SqlDataBase::InitWithAttributes(const RowMap& row) {
    auto it = row.find("id");
    if (it != row.end() && !Cell::ToInt32(it->second, id)) id = 0;
    return this;
}

}  // namespace Wexlo
