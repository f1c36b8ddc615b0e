// The Russian catalogue of the instructor's library: every English text it translates with its
// translation.
// tests/tools/catalogue/check_catalogue.py keeps it complete.
#include "instructor/translation.h"

namespace ortan {

// Each entry pairs an English text with its Russian one, and both sides carry the same numbered
// marks: a mark lost from a translation would lose its value in the message. Some entries are
// fragments, such as ", corrected by {1}", whose leading comma and space belong to the text in
// both languages. The words group,number,name stay English in the translation because they are the
// literal header the message asks for. One group and several have separate entries, since the
// Russian noun changes its ending: «В группе», «В группах».
const Catalogue& InstructorCatalogue() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // between calls. The language makes this first construction happen once even when several
  // threads arrive together, and the table is const afterwards, so reading it needs no lock. Being
  // local to the function, it is also ready for code that runs while other static objects are
  // still being initialised.
  static const Catalogue catalogue = {
      {"File not found", "Файл не найден"},
      {"Path not found", "Путь не найден"},
      {"Too many open files", "Слишком много открытых файлов"},
      {"File access denied", "Доступ к файлу запрещён"},
      {"Read beyond end of file", "Чтение за концом файла"},
      {"warning: {1} is {2} bytes long, not {3}; it is read as far as it goes",
       "предупреждение: длина {1} — {2} байт, а не {3}; он читается, насколько хватает"},
      {"is {1} bytes long, not {2}: not a whole register, so nothing is written into it",
       "имеет длину {1} байт, а не {2}: это не целый журнал студентов, в него ничего не "
       "записывается"},
      {"Disk full", "Диск переполнен"},
      {"I/O error {1}", "Ошибка ввода-вывода {1}"},
      {"The student's record is held by another check; try again",
       "Запись студента занята другой проверкой, повторите попытку"},
      {"Is a folder, not a file", "Это папка, а не файл"},
      {"Is a pipe, not a file", "Это канал, а не файл"},
      {"Is a device, not a file", "Это устройство, а не файл"},
      {"Is a link, not a file", "Это ссылка, а не файл"},
      {"Has other names, not a file of its own",
       "У файла есть другие имена, это не отдельный файл"},
      {"{1} line {2}: {3}", "{1}, строка {2}: {3}"},
      {"malformed line ({1})", "строка испорчена ({1})"},
      {"a quoted field is not closed", "поле в кавычках не закрыто"},
      {"the name is empty", "фамилия пуста"},
      {"the name is not UTF-8 text that Windows-1251 can store",
       "фамилия — не текст UTF-8, который можно записать в Windows-1251"},
      {"the name holds a control character", "в фамилии есть управляющий символ"},
      {"the name \"{1}\" has {2} characters; at most {3} fit",
       "в фамилии «{1}» символов: {2}; помещается не больше {3}"},
      {"{1} '{2}' is not a whole number from 1 to {3}", "{1}: «{2}» — не целое число от 1 до {3}"},
      {"the header must be group,number,name", "заголовок должен быть group,number,name"},
      {"expected 3 fields group,number,name, found {1}",
       "ожидалось 3 поля group,number,name, найдено {1}"},
      {"group {1}, number {2} is already given on line {3}",
       "группа {1}, номер {2} уже указаны в строке {3}"},
      {"group", "группа"},
      {"number", "номер"},
      {"Progress: {1}", "Успеваемость: {1}"},
      {"Progress of the register {1}", "Успеваемость по журналу {1}"},
      {"Each row is a place of the group's list, each column a topic.",
       "Строка — место в списке группы, столбец — тема."},
      {"Answers found correct:", "Верных ответов:"},
      {"not checked", "не проверялось"},
      {"the number in a cell: checks made", "число в клетке — сделано попыток"},
      {"no further check allowed", "проверки больше не разрешены"},
      {"No.", "№"},
      {"Name", "Фамилия"},
      {"Correct", "Верно"},
      {"Checks", "Попыток"},
      {"no name", "без фамилии"},
      {"Group {1}", "Группа {1}"},
      {"Correct answers", "Верных ответов"},
      {"topic {1} has no solver", "у темы {1} нет решения"},
      {"topic {1}: {2} of 6 correct, {3} checks", "тема {1}: верно {2} из 6, попыток {3}"},
      {"topic {1}: {2} of 6 correct, {3} checks, last check {4}",
       "тема {1}: верно {2} из 6, попыток {3}, последняя проверка {4}"},
      {", corrected by {1}", ", исправлено: {1}"},
      {"No place has a name or a check in group {1}.",
       "В группе {1} нет мест с фамилией или проверкой."},
      {"No place has a name or a check in groups {1}.",
       "В группах {1} нет мест с фамилией или проверкой."},
  };
  // Callers share this one table; returning it by value would copy every entry on each call.
  return catalogue;
}

}  // namespace ortan
