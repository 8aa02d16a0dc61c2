#pragma once

#include "platform/assets/DataAsset.h"

class Animator;

/// Code that a state of an animator carries. All animators of one controller share it, so it keeps no state of theirs.
class StateBehaviour : public DataAsset {
public:
    virtual void OnStateEnter(Animator&, int /*layer*/) {}
    /// However the state is left: by its own transition, an interrupting one or `Play`.
    virtual void OnStateExit(Animator&, int /*layer*/) {}
};
