/*
 * Writes the slot's amount as text, or does nothing without a label.
 */
#include "home/ILvProgressionReward.h"

#include "shell/util/NumberFormat.h"

void ILvProgressionReward::setAmount(std::int32_t amount) {
  if (engine::Label* l = textAmount.get())
    l->text = Corvel::NumberFormat::format(amount, Corvel::NumberFormat::AMOUNT);
}
