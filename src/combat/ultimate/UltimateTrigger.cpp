#include "combat/ultimate/UltimateTrigger.h"

REGISTER_TYPE(UltimateTrigger);

void UltimateTrigger::Describe(Type<UltimateTrigger>&) {}
