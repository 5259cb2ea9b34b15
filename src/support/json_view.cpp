#include "support/json_view.h"

namespace oxel {

JsonView JsonView::operator[](std::string_view name) const {
  if (!is_object()) return {};
  const auto found = value_->find(name);
  return found == value_->end() ? JsonView() : JsonView(*found);
}

JsonView JsonView::at(std::size_t index) const {
  return index < elements().size() ? JsonView(elements()[index]) : JsonView();
}

const Json& JsonView::json() const {
  static const Json null;
  return present() ? *value_ : null;
}

std::optional<std::string> JsonView::text() const {
  if (!json().is_string()) return std::nullopt;
  return value_->get<std::string>();
}

std::optional<bool> JsonView::flag() const {
  if (!json().is_boolean()) return std::nullopt;
  return value_->get<bool>();
}

std::optional<double> JsonView::real() const {
  if (!json().is_number()) return std::nullopt;
  return value_->get<double>();
}

std::optional<std::uint64_t> JsonView::count() const {
  if (!json().is_number_unsigned() && integer().value_or(-1) < 0) return std::nullopt;
  return value_->get<std::uint64_t>();
}

std::optional<std::int64_t> JsonView::integer() const {
  if (!json().is_number_integer()) return std::nullopt;
  if (value_->is_number_unsigned() && !std::in_range<std::int64_t>(value_->get<std::uint64_t>())) return std::nullopt;
  return value_->get<std::int64_t>();
}

const Json::array_t& JsonView::elements() const {
  static const Json::array_t none;
  return is_array() ? value_->get_ref<const Json::array_t&>() : none;
}

std::optional<Texts> JsonView::texts() const {
  if (!is_array()) return std::nullopt;
  return string_items_of_json_array(elements());
}

Texts string_items_of_json_array(const Json::array_t& items) {
  Texts texts;
  for (const Json& item : items)
    if (item.is_string()) texts.push_back(item.get<std::string>());
  return texts;
}

}  // namespace oxel
