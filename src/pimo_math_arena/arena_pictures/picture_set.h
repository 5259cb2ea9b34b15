#pragma once

/// The engine behind all widgets and labs; docs/pictures.md describes its files.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pimo_math_arena/arena_pictures/picture.h"
#include "pimo_math_arena/arena_pictures/picture_parameter.h"

namespace oxel {

struct PimoWidgetRender {
  /// One SVG document, 720 units wide. It is HTML markup: its texts may hold a bare "&" or "<".
  std::string svg;
  /// One line of plain text.
  std::string summary_de;

  bool operator==(const PimoWidgetRender&) const = default;
};

/// What a picture computes: reads its parameters, sets derived values and runs its loops.
struct Derivation {
  std::string_view kind;
  void (*derive)(Picture&);
};
using Derivations = std::vector<Derivation>;

/// The pictures of one subject. Keep it in a function-local static: constructing it parses the subject's files, and
/// throws `std::logic_error` where they and the derivations do not fit together.
class PictureSet {
 public:
  /// `subject` names a folder of assets/pimo_math_arena/pictures/. A picture that computes nothing needs no derivation.
  explicit PictureSet(std::string_view subject, const std::vector<Derivations>& derivations = {});
  PictureSet(const PictureSet&) = delete;

  /// Any kind and any parameters give a picture; an unknown kind gives the subject's fallback.
  PimoWidgetRender render(std::string_view kind, const PimoWidgetParams& params) const;

  const ParameterTables& tables() const { return tables_; }

 private:
  void read_entries(std::string_view file);
  void link_layouts();
  std::string_view picture_for(std::string_view kind) const;

  ParameterTables tables_;
  std::map<std::string_view, PictureEntry> entries_;
  std::map<std::string_view, void (*)(Picture&)> derivations_;
};

}  // namespace oxel
