#pragma once

#include <map>
#include <string>
#include <vector>

#include "math_engine_v2/notation.h"
#include "support/describe.h"

namespace oxel {

/// A named formula of some domain.
struct FormulaCatalogEntry {
  std::string formula_id;
  std::string title_de;
  std::string domain_de;
  /// In the syntax of `parse_formula_equation`.
  std::string symbolic_equation;
  SymbolTexts variables_description_de;
  /// A named constant has a description but no unit.
  SymbolTexts variable_si_units;
  std::string source_badge;
};
BOOST_DESCRIBE_STRUCT(FormulaCatalogEntry, (),
                      (formula_id, title_de, domain_de, symbolic_equation, variables_description_de, variable_si_units,
                       source_badge))

using FormulaList = std::vector<FormulaCatalogEntry>;

/// The twelve built-in formulas, grouped by domain.
FormulaList build_formula_catalogue();

/// The formulas in use, by id.
class FormulaRegistry {
 public:
  /// Replaces an entry of the same id.
  void insert(const FormulaCatalogEntry& entry) { entries_[entry.formula_id] = entry; }

  /// Null when there is none.
  const FormulaCatalogEntry* find(const std::string& formula_id) const;
  /// The first, by id, that reads like `equation` apart from blanks; null when there is none.
  const FormulaCatalogEntry* find_equation(std::string_view equation) const;

  /// In ascending order of their ids.
  FormulaList list() const;
  std::size_t count() const { return entries_.size(); }

 private:
  std::map<std::string, FormulaCatalogEntry> entries_;
};

}  // namespace oxel
