#pragma once

/// Item specs that a delivery pays for, in stella a unit.
class IDeliverAble {
public:
    virtual int DeliveryReward() const = 0;

protected:
    ~IDeliverAble() = default;
};
