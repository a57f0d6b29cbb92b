#pragma once
// Root of the actor layer: every actor behaviour gets a number unique for the run when its object is
// created, and may later be given a network number under which the registry also finds it.
#include "engine/core/Behaviour.h"

// A number that can be handed around and filled later.
class ObjectID {
public:
    int ID() const { return _id; }
    void ID(int id) { _id = id; }

private:
    int _id = 0;
};

class HObject : public engine::Behaviour {
public:
    HObject() = default;

    int ObjID() const { return _objID.ID(); }
    int NetID() const { return _netID.ID(); }

    // Stores the network number and registers it.
    virtual void RegisterNetID(int netID);
    // The creation hook: the object number is handed out, the network number becomes -1.
    void Awake() override;

protected:
    ObjectID _objID;
    ObjectID _netID;
};
