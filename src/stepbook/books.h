/*
 * Defines one concrete StepBook for each recipe, fixing its page count and the prefix of its page
 * pictures, and gives each a createScene of its own.
 */
#pragma once

#include <memory>

#include "engine/scene.h"
#include "stepbook/step_book.h"

// The six recipes' books, in the order of the recipes.
namespace stepbook {

// Book is the struct that derives from this one, so createScene builds the right type. Book is
// still incomplete at that point, which works because the body is compiled only when it is used.
template <typename Book>
struct NamedBook : StepBook {
  using StepBook::StepBook;
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<Book>(); }
};

struct check_list : NamedBook<check_list> {
  check_list() : NamedBook(12, "Step_") {}
};

struct bananaScheck_list : NamedBook<bananaScheck_list> {
  bananaScheck_list() : NamedBook(13, "bannan_Step_") {}
};

struct ChocolateCheckList : NamedBook<ChocolateCheckList> {
  ChocolateCheckList() : NamedBook(9, "chocoStep_") {}
};

struct BAnanaICecream_checkList : NamedBook<BAnanaICecream_checkList> {
  BAnanaICecream_checkList() : NamedBook(18, "BIStep_") {}
};

struct BukoSald_checkList : NamedBook<BukoSald_checkList> {
  BukoSald_checkList() : NamedBook(21, "BukoStep_") {}
};

struct MangoScheck_list : NamedBook<MangoScheck_list> {
  MangoScheck_list() : NamedBook(20, "MangoStep_") {}
};

}  // namespace stepbook
