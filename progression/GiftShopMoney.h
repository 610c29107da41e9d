#pragma once
// The price of a gift-shop row; seead above 0 means it is paid by a video.
class GiftShopMoney {
public:
    int seead = 0;
    int usecoin = 0;
    int usecrown = 0;
    int usespirit = 0;
};
