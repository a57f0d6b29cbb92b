#pragma once
// A companion agent of a character: the character pawn finds it and hands itself over as owner.
class HObject;

class HLAgent {
public:
    virtual ~HLAgent() = default;
    virtual void Init(HObject* owner) = 0;
};
