#pragma once
// The VIP benefits: every player has them, so one record built from the static values is in force.
class VipCardBase {
public:
    // --- the record in force ---
    // 1 + static 25, 1 - static 26 and static 27 (before the static values are read: factors 1 and
    // no energy maximum).
    static VipCardBase InForce();

    // --- benefits ---
    float goldPromote() const { return goldPromote_; }
    void goldPromote(float v) { goldPromote_ = v; }
    float energyPromote() const { return energyPromote_; }
    void energyPromote(float v) { energyPromote_ = v; }
    float energyMax() const { return energyMax_; }
    void energyMax(float v) { energyMax_ = v; }

private:
    float goldPromote_ = 1;    // battle gold is multiplied by it
    float energyPromote_ = 1;  // the recovery time of one energy point is multiplied by it
    float energyMax_ = 0;      // the energy maximum
};
