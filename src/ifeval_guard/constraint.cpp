/*
 * Translates constraints between JSON and the variant. Reading takes the tag first, lets read_kind
 * find the alternative with that kTag and hands the fields to from_value; writing puts the tag
 * before the fields. A kind added to the variant is covered both ways, provided its kTag is
 * unique, since the first match wins.
 */
#include "ifeval_guard/constraint.h"

#include "support/json_view.h"

namespace oxel {
namespace {

constexpr std::string_view kTagMember = "constraint_type";

template <std::size_t Index = 0>
Result<IfevalConstraintSpec> read_kind(std::string_view tag, const Json& fields) {
  // One past the last alternative: no tag matched, and the recursion ends.
  if constexpr (Index == std::variant_size_v<IfevalConstraintSpec>) {
    return fail("unknown {} {}", kTagMember, debug_quote(tag));
  } else {
    using Kind = std::variant_alternative_t<Index, IfevalConstraintSpec>;
    if (tag != Kind::kTag) return read_kind<Index + 1>(tag, fields);
    return from_value<Kind>(fields);
  }
}

}  // namespace

void scan_json(JsonCursor& cursor, CountRelation& relation) {
  Json value;
  read_into(cursor, value);
  std::string name = JsonView(value).text_or("");
  // The size is tested before front(), which needs an element. `{"Around": 5}` does not yield its
  // key.
  if (value.is_object() && value.size() == 1 && (value.front().is_null() || value.front() == Json::object()))
    name = value.begin().key();
  relation = kVariants<CountRelation>[cursor.variant_named(name, all_json_names<CountRelation>())];
}

void ifeval::emit_json(JsonSink& sink, const Constraint& constraint) {
  std::visit(
      [&sink]<class Kind>(const Kind& kind) {
        sink.begin_object();
        sink.member(kTagMember, Kind::kTag);
        sink.fields(kind);
        sink.end_object();
      },
      constraint);
}

Result<IfevalConstraintSpec> read_constraint_spec(const Json& value) {
  const JsonView view = value;
  const auto tag = (view.is_array() ? view.at(0) : view[kTagMember]).text();
  if (!tag) return fail("missing {}", kTagMember);
  if (view.is_object()) return read_kind(*tag, value);
  // `["number_words", "AtLeast", 300]` passes on `["AtLeast", 300]`; the tag found above proves
  // that there is a first element to skip.
  return read_kind(*tag, Json::array_t(view.elements().begin() + 1, view.elements().end()));
}

Result<IfevalConstraints> constraint_specs_from_value(const Json& value) {
  if (!value.is_array()) return fail("expected an array");
  IfevalConstraints constraints;
  for (const Json& element : value) {
    auto constraint = read_constraint_spec(element);
    // The size counts the elements accepted so far, so a failure after two of them names element
    // 3.
    if (!constraint) return fail("element {}: {}", constraints.size() + 1, constraint.error());
    constraints.push_back(std::move(*constraint));
  }
  return constraints;
}

}  // namespace oxel
