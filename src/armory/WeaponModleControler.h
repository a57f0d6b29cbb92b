#pragma once
// Builds the lobby's 3D weapon models from their part models. Only what the scene change calls
// exists so far.

// placeholder: the part models and their cache come with the arsenal.
class WeaponModleControler {
public:
    // Drops the cached part models (a scene change leaves them behind).
    void ReleaseWeaponPartDict() {}
};
