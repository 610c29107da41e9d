/*
 * Fills whichever labels are set; the percentage is truncated, so 47.9 shows as 47%.
 */
#include "ui/FirstReviveInit.h"

#include <string>

void FirstReviveInit::Init(float per, int pay) {
    if (m_per) m_per->setText(std::to_string(static_cast<int>(per)) + "%");
    if (m_pay) m_pay->setText("(-" + std::to_string(pay) + ")");
}
