#include "VokMenuDb/DescriptionHolder.h"

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/DbDescError.h"
#include "VokCliStl/DbDescMap.h"

DescriptionHolder DescriptionHolder::CopyOf(const DbDesc& original) {
  DescriptionHolder holder;
  holder.owned_ = std::make_shared<DbDesc>(original);
  holder.owned_->RemoveOptionAll(RecOptClearOnNotFound);
  holder.description_ = holder.owned_.get();
  return holder;
}

DescriptionHolder DescriptionHolder::CopyOf(DbDescMap* databases, const std::string& name) {
  if (databases == nullptr) throw DbDescError(kNoDatabase, ThrowLocation::Here(), StrVector());
  return CopyOf(databases->Get(name));
}

DescriptionHolder DescriptionHolder::Borrow(DbDesc* description) const {
  if (description == description_) return *this;
  DescriptionHolder holder;
  holder.description_ = description;
  return holder;
}

DbDesc& DescriptionHolder::Require(std::source_location where) const {
  if (description_ == nullptr) throw DbDescError(kNoDatabase, ThrowLocation::Here(where), StrVector());
  return *description_;
}
