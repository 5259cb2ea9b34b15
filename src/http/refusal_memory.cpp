#include "http/refusal_memory.h"

namespace oxel {
namespace {

thread_local RefusalMemory* current_memory = nullptr;

}  // namespace

RefusalMemory::RefusalMemory() : in_use_(current_memory == nullptr) {
  if (in_use_) current_memory = this;
}

RefusalMemory::~RefusalMemory() {
  if (in_use_) current_memory = nullptr;
}

const HttpExchange* RefusalMemory::recall(std::string_view host_port) {
  if (!current_memory) return nullptr;
  for (const auto& [refusing, refusal] : current_memory->refusals_)
    if (refusing == host_port) return &refusal;
  return nullptr;
}

void RefusalMemory::remember(std::string_view host_port, const HttpExchange& refusal) {
  if (current_memory && !recall(host_port)) current_memory->refusals_.emplace_back(host_port, refusal);
}

}  // namespace oxel
