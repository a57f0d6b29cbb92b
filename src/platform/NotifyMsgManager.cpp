/*
 * Takes single invitations out of the two waiting lists; when nothing matches, the list stays as
 * it is.
 */
#include "platform/NotifyMsgManager.h"

#include <algorithm>

void NotifyMsgManager::RemoveInviteFriendNotify(const PvpInviteFriendNotifyData& item) {
    auto it = std::find(InviteFriendNotifyList.begin(), InviteFriendNotifyList.end(), item);
    // Erasing at end() is undefined, so a miss must stop here.
    if (it != InviteFriendNotifyList.end()) InviteFriendNotifyList.erase(it);
}

void NotifyMsgManager::RemoveGvEInviteFriendNotify(int32_t fromId) {
    // The sender alone decides the match; a second invitation from the same sender needs another
    // call.
    auto it = std::find_if(GvEInviteFriendNotifyList.begin(), GvEInviteFriendNotifyList.end(),
                           [fromId](const GvEInviteFriendNotifyData& d) { return d.from_id == fromId; });
    if (it != GvEInviteFriendNotifyList.end()) GvEInviteFriendNotifyList.erase(it);
}
