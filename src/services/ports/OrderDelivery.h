#pragma once

/// Who hands over a paid product when no screen is waiting for it, as with an order from an earlier run.
class OrderDelivery {
public:
    /// Grants the product of that `PayConfig` id.
    virtual void ReBuy(int payConfigId) = 0;

protected:
    ~OrderDelivery() = default;
};
