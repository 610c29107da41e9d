#pragma once
// The game's balancing tables. Each is read from its resource the first time
// it is asked for and then kept for the whole process, across scene loads; a
// missing resource leaves an empty table for good (one warning).
//
// Named settings of "variable.csv" are read as
//   Config::Instance()->vardata()->getInt(Config::ProtectLevel, "NULL")
// (the integer in column 1 of that data row).
#include <memory>

#include "data/CSV.h"

class Config {
public:
    static Config* Instance();

    CSV* vardata();
    CSV* skindata();
    CSV* basedata();
    CSV* rewardsdata();
    CSV* helldata();
    CSV* loginrewardsdata();
    CSV* levelrewardsdata();
    CSV* pumpindata();

    // Data rows of "variable.csv", counted from 1.
    static constexpr int SpiritMax = 1;
    static constexpr int RespiritTime = 2;
    static constexpr int ADForSpirit = 4;
    static constexpr int SpiritTradeRate1 = 5;
    static constexpr int SpiritTradeRate2 = 6;
    static constexpr int SpiritTradeRate3 = 7;
    static constexpr int ADForRevive = 8;
    static constexpr int ReviveTradeRate1 = 9;
    static constexpr int ReviveTradeRate2 = 10;
    static constexpr int ReviveTradeRate3 = 11;
    static constexpr int EnterUseSpirit = 12;
    static constexpr int FinishGiveSpirit = 13;
    static constexpr int ADForSpiritMax = 14;
    static constexpr int ADForReviveMax = 15;
    static constexpr int ReviveConfirm = 16;
    static constexpr int DaySpirit = 17;
    static constexpr int ReviveRate = 18;
    static constexpr int ProtectLevel = 19;
    static constexpr int FailBlessCount = 20;
    static constexpr int PumpinBoxCount = 21;
    static constexpr int ShowNoadsCount = 22;
    static constexpr int SkinTestCount = 23;
    static constexpr int GiftStartLevel = 24;
    static constexpr int GiftShowTime = 25;
    static constexpr int ADForReviveLev = 26;

private:
    Config() = default;
    static CSV* table(std::unique_ptr<CSV>& slot, const char* resource);

    static std::unique_ptr<Config> _instance;
    static std::unique_ptr<CSV> _vardata;
    static std::unique_ptr<CSV> _skindata;
    static std::unique_ptr<CSV> _basedata;
    static std::unique_ptr<CSV> _rewardsdata;
    static std::unique_ptr<CSV> _helldata;
    static std::unique_ptr<CSV> _loginrewardsdata;
    static std::unique_ptr<CSV> _levelrewardsdata;
    static std::unique_ptr<CSV> _pumpindata;
    static const bool _launchValuesKept;
};
