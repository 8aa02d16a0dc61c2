#include "combat/movement/Movement.h"

REGISTER_TYPE(Movement);

void Movement::Describe(Type<Movement>& type) {
    type.Field("speed", &Movement::speed);
}
