#pragma once
// One cell of a skin grid: the fields the skin pages fill and read. The cell
// itself does nothing.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class CSCell : public engine::Behaviour {
public:
    int id = -1;
    bool open = false;
    // The skin is owned.
    bool active = false;
    // Which page's cell this is: picks the page the click goes to.
    int skintype = 0;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> iname;
    engine::Ref<engine::GameObject> desc;
    engine::Ref<engine::GameObject> descbak;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> pbar;
    engine::Ref<engine::Image> process;
    engine::Ref<engine::GameObject> unlock;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> ads;
    // Objects of the not-owned look.
    std::vector<engine::Ref<engine::GameObject>> notGetList;
    // Icon templates by skin id.
    std::vector<std::string> iconList;
    // The unlock condition kind, and the progress toward it.
    int type = -1;
    int now = 1;
    int need = 100;
};
