/*
 * Registers the three concrete channels, whose behaviour comes from the EventChannel template.
 */
#include "progression/inventory/EventChannels.h"

REGISTER_TYPE(VoidEventChannelSO);
REGISTER_TYPE(ItemEventChannelSO);
REGISTER_TYPE(ItemOptionEventChannelSO);
