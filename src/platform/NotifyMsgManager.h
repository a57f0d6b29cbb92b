#pragma once
// The friend invitations waiting to be shown. Nothing fills the lists yet; the removals are kept for
// the friend features that will.
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "platform/FriendNotifyData.h"

class NotifyMsgManager : public FrameWork::Singleton<NotifyMsgManager> {
public:
    // Start sequence: nothing to prepare.
    void Init() {}

    // Removes the first invitation equal to `item`, if any.
    void RemoveInviteFriendNotify(const PvpInviteFriendNotifyData& item);
    // Removes the first co-op invitation from `fromId`, if any.
    void RemoveGvEInviteFriendNotify(int32_t fromId);

    std::vector<PvpInviteFriendNotifyData> InviteFriendNotifyList;
    std::vector<GvEInviteFriendNotifyData> GvEInviteFriendNotifyList;
};
