#include "math_engine_v2/formula_catalogue.h"

#include "support/assets.h"
#include "support/text.h"

namespace oxel {

FormulaList build_formula_catalogue() { return read_asset<FormulaList>("math_engine_v2/catalogue.json"); }

const FormulaCatalogEntry* FormulaRegistry::find(const std::string& formula_id) const {
  const auto found = entries_.find(formula_id);
  return found == entries_.end() ? nullptr : &found->second;
}

const FormulaCatalogEntry* FormulaRegistry::find_equation(std::string_view equation) const {
  const std::string wanted = replace_all(equation, " ", "");
  for (const FormulaCatalogEntry& entry : std::views::values(entries_))
    if (replace_all(entry.symbolic_equation, " ", "") == wanted) return &entry;
  return nullptr;
}

FormulaList FormulaRegistry::list() const {
  const auto entries = std::views::values(entries_);
  return {entries.begin(), entries.end()};
}

}  // namespace oxel
