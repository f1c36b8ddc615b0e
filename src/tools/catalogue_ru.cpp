// The Russian catalogue of ortan-register's commands: every English text they translate with its
// translation.
// tests/tools/catalogue/check_catalogue.py keeps it complete.
#include "tools/tool_texts.h"

namespace ortan {

// Supplies the Russian wording for the English texts that the commands, their help and their error
// messages pass to Tr. The English text itself is the key, so a changed word, space or punctuation
// mark at a call needs the same change here. Entries cover the help headings and command-line
// error templates of UseTranslatedHelp and TranslatedParseError, the descriptions of commands and
// options, and the messages printed while they run. The table is built once and shared by its
// callers.
const Catalogue& ToolCatalogue() {
  // A function-local static is built on the first call, and C++ makes that safe when threads race
  // for it. Neighbouring string literals join into one, so a long text may be broken at other
  // places than at its call, but a comma lost between key and translation would merge them.
  // Placeholders keep their numbers in both languages: "Wrote {1}: {2} places, {3} with a name."
  // with Spisok.dat, 480 and 25 gives "Записан Spisok.dat: мест — 480, с фамилией — 25." Option
  // names, DIR, OUT, BACKUP and ORTAN_KEY_SEED stay untranslated, since users must type them or
  // match them to the usage line.
  static const Catalogue catalogue = {
      {"Usage", "Использование"},
      {"OPTIONS", "ПАРАМЕТРЫ"},
      {"SUBCOMMAND", "КОМАНДА"},
      {"SUBCOMMANDS", "КОМАНДЫ"},
      {"REQUIRED", "ОБЯЗАТЕЛЬНО"},
      {"TEXT", "ТЕКСТ"},
      {"INT", "ЧИСЛО"},
      {"Positionals", "Аргументы"},
      {"Options", "Параметры"},
      {"Subcommands", "Команды"},
      {"Print this help message and exit", "Показать эту справку и выйти"},
      {"Print the version and exit", "Показать версию и выйти"},
      {"Run with --help for more information.", "Подробнее: запустите с параметром --help."},
      {"A subcommand is required", "Не указана команда"},
      {"{1} is required", "Не указан обязательный аргумент {1}"},
      {"Not expected: {1}", "Лишние аргументы: {1}"},
      {"{1}: a value is missing", "{1}: не указано значение"},
      {"{1}: {2} is not one of {3}", "{1}: значение {2} не входит в {3}"},
      {"'{1}' is not a whole number from {2} to {3}", "«{1}» — не целое число от {2} до {3}"},
      {"from {1} to {2}", "от {1} до {2}"},
      {"the output could not be written completely", "вывод не удалось записать полностью"},
      {"unknown command \"{1}\"; the commands are {2}", "неизвестная команда «{1}»; команды: {2}"},
      {"is a journal, which is never replaced", "это протокол проверок, он никогда не заменяется"},
      {"Moved the old journal to {1}.", "Старый протокол проверок перенесён в {1}."},
      {"ORTAN_KEY_SEED must be an integer from 0 to 4294967295, not \"{1}\"",
       "ORTAN_KEY_SEED должна быть целым числом от 0 до 4294967295, а не «{1}»"},
      {"Prepares and maintains the register file of the answer checker and prints the reference "
       "answers.\nThe register's key table follows ORTAN_KEY_SEED when it is set (an integer "
       "0..4294967295).",
       "Создаёт и ведёт файл журнала студентов программы проверки ответов и печатает эталонные "
       "ответы.\nТаблица ключей журнала следует переменной ORTAN_KEY_SEED, если она задана (целое "
       "число 0..4294967295)."},
      {"The register file", "Файл журнала студентов"},
      {"The register file to write (Spisok.dat)",
       "Создаваемый файл журнала студентов (Spisok.dat)"},
      {"Group number", "Номер группы"},
      {"List number", "Номер по списку"},
      {"Topic number", "Номер темы"},
      {"Only this group", "Только эта группа"},
      {"Only this list number", "Только этот номер по списку"},
      {"Only this topic", "Только эта тема"},
      {"Write a new register from a class list: 480 places, the listed ones named, no checks made.",
       "Создать новый журнал студентов по списку группы: 480 мест, у перечисленных — фамилии, "
       "проверок нет."},
      {"The class list: UTF-8 CSV with the header group,number,name or group,number,name,id "
       "(the students' ids, kept beside the register in its .ids.csv)",
       "Список студентов: CSV в UTF-8 с заголовком group,number,name или group,number,name,id "
       "(идентификаторы студентов хранятся рядом с журналом, в его .ids.csv)"},
      {"Replace the register file if it exists", "Заменить файл журнала, если он уже есть"},
      {"already exists (--force replaces it)", "уже существует (--force заменяет его)"},
      {"Wrote {1}: {2} places, {3} with a name.", "Записан {1}: мест — {2}, с фамилией — {3}."},
      {"Print group, number and name of every place that has a name.",
       "Напечатать группу, номер и фамилию каждого места, у которого есть фамилия."},
      {"group", "группа"},
      {"number", "номер"},
      {"name", "фамилия"},
      {"topic", "тема"},
      {"answers", "ответы"},
      {"checks", "попыток"},
      {"error", "ошибка"},
      {"answer{1}", "ответ{1}"},
      {"Print a place's name and, for every topic checked at least once, the answer marks ('+' "
       "found correct, '-' not yet; answer 1 first) and the number of checks.",
       "Напечатать фамилию места и для каждой темы, проверенной хотя бы раз, отметки ответов («+» "
       "— верно, «-» — ещё нет; первым — ответ 1) и число попыток."},
      {"group {1}, number {2}: {3}", "группа {1}, номер {2}: {3}"},
      {"Correct one topic of one place: its number of checks and, if given, its answer mask. Only "
       "that topic's two bytes of the register change; the journal beside the register records the "
       "correction.",
       "Исправить одну тему одного места: число попыток и, если задана, маску ответов. Меняются "
       "только два байта этой темы в журнале студентов; протокол проверок рядом с ним записывает "
       "исправление."},
      {"Number of checks made; at 13 every further check is refused",
       "Число сделанных попыток; при 13 следующие проверки запрещены"},
      {"Answers found correct: bit k-1 (value 2^(k-1)) for answer k; unchanged if not given",
       "Верные ответы: бит k-1 (значение 2^(k-1)) для ответа k; если не задано, не меняется"},
      {"group {1}, number {2}, topic {3}: answers {4}, checks {5} (were {6}, {7})",
       "группа {1}, номер {2}, тема {3}: ответы {4}, попыток {5} (было {6}, {7})"},
      {"Print the reference answers of every implemented topic and variant, or of the chosen ones. "
       "A variant whose solver meets a floating-point fault has no answers and the fault's message "
       "in the error column.",
       "Напечатать эталонные ответы всех реализованных тем и вариантов или выбранных. У варианта, "
       "решение которого встречает ошибку вычислений с плавающей точкой, ответов нет, а в столбце "
       "ошибки — её сообщение."},
      {"csv: every digit (%.21Lg), for comparing; table: aligned, 6 digits",
       "csv: все цифры (%.21Lg), для сравнения; table: по столбцам, 6 цифр"},
      {"topic {1} has no solver (topics with one: {2})",
       "у темы {1} нет решения (темы с решением: {2})"},
      {"Write the progress of every place that has a name or a check as one HTML page: per group a "
       "table of places and topics 1..30, each cell coloured by the answers found correct and "
       "showing the number of checks, with totals per topic and per place.",
       "Записать успеваемость всех мест с фамилией или проверкой одной страницей HTML: для каждой "
       "группы таблица мест и тем 1..30, цвет клетки — число верных ответов, в клетке — число "
       "попыток, с итогами по темам и по местам."},
      {"Write the page to this file (replaced if it exists) instead of the standard output",
       "Записать страницу в этот файл (заменив существующий) вместо стандартного вывода"},
      {"the report would overwrite the register {1}",
       "отчёт записался бы поверх журнала студентов {1}"},
      {"Print the progress as CSV (UTF-8): a header line and one row per place and topic 1..30 "
       "that was checked or has an answer found correct: group, number, name, topic, answers found "
       "correct, checks made.",
       "Напечатать успеваемость в CSV (UTF-8): строка заголовка и по строке на каждое место и тему "
       "1..30, которые проверялись или имеют верный ответ: группа, номер, фамилия, тема, верных "
       "ответов, попыток."},
      {"group,number,name,topic,correct,checks", "группа,номер,фамилия,тема,верно,попыток"},
      {"Print the check journal kept beside the register for the chosen places, oldest first. A "
       "check that the register counts but the journal lacks is marked \"not on record\"; a line "
       "whose change the register never got, \"not counted\".",
       "Напечатать протокол проверок, который ведётся рядом с журналом студентов, для выбранных "
       "мест, начиная со старых записей. Проверка, которую журнал считает, а протокол не содержит, "
       "помечается «нет в протоколе»; запись, изменение которой журнал не получил, — «не "
       "засчитана»."},
      {"csv: every field, as the journal holds it; table: one line each",
       "csv: все поля, как в протоколе; table: по строке на запись"},
      {"{1}/{2} topic {3} check {4}:", "{1}/{2} тема {3} попытка {4}:"},
      {"not on record", "нет в протоколе"},
      {"(not counted)", "(не засчитана)"},
      {"answers [{1}] verdicts [{2}]", "ответы [{1}] оценки [{2}]"},
      {"correction", "исправление"},
      {"correction: answers {1} -> {2}, checks {3} -> {4}",
       "исправление: ответы {1} -> {2}, попыток {3} -> {4}"},
      {"by {1}", "преподаватель {1}"},
      {"Give every named place that has no access code yet a new one for checking in from home, "
       "and print them as an HTML page of slips to cut apart and hand out. Only the codes' hashes "
       "are kept, in the codes file beside the register (Spisok.codes for Spisok.dat): a lost "
       "code is replaced with --renew.",
       "Выдать каждому месту с фамилией, у которого ещё нет кода доступа, новый код для проверки "
       "из дома и напечатать коды страницей HTML с карточками, которые разрезают и раздают. "
       "Хранятся только хэши кодов, в файле кодов рядом с журналом студентов (Spisok.codes для "
       "Spisok.dat); потерянный код заменяется параметром --renew."},
      {"Give this place (group, list number) a new code in place of its old one",
       "Выдать этому месту (группа, номер по списку) новый код вместо прежнего"},
      {"The address of the check-in service, printed on every slip",
       "Адрес сервиса проверки, печатается на каждой карточке"},
      {"--renew and --group cannot be used together", "--renew и --group нельзя указывать вместе"},
      {"the sheet would overwrite the register {1}",
       "страница кодов записалась бы поверх журнала студентов {1}"},
      {"is a file of access codes, which only this command writes",
       "это файл кодов доступа, его записывает только эта команда"},
      {"place {1} {2} has no name in {3}: no code issued",
       "у места {1} {2} нет фамилии в {3}: код не выдан"},
      {"every named place of group {1} has a code already: no code issued",
       "у всех мест с фамилией в группе {1} код уже есть: коды не выданы"},
      {"every named place has a code already: no code issued",
       "у всех мест с фамилией код уже есть: коды не выданы"},
      {"{1} codes issued; only their hashes are kept in {2}",
       "выдано кодов: {1}; хранятся только их хэши, в {2}"},
      {"Write the page to this file (replaced if it exists, readable by you alone) instead of the "
       "standard output",
       "Записать страницу в этот файл (существующий заменяется, читать его можете только вы) "
       "вместо стандартного вывода"},
      {"The service's private folder, which keeps the codes' key (default: private beside the "
       "register's folder)",
       "Личная папка сервиса, в которой хранится ключ кодов (по умолчанию private рядом с папкой "
       "журнала студентов)"},
      {"is a link; the private folder and its files are never reached through one",
       "это ссылка; к личной папке и её файлам не обращаются через ссылки"},
      {"is not a folder", "это не папка"},
      {"is not a regular file", "это не обычный файл"},
      {"belongs to another user; run the tool as the service's user",
       "принадлежит другому пользователю; запустите программу от имени пользователя сервиса"},
      {"may be written by other users; it must be the service's user's alone (chmod 700)",
       "в неё могут писать другие пользователи; она должна быть только у пользователя сервиса "
       "(chmod 700)"},
      {"may be read by other users; it must be the service's user's alone (chmod 600)",
       "его могут читать другие пользователи; он должен быть только у пользователя сервиса "
       "(chmod 600)"},
      {"is damaged: it is not a key", "повреждён: это не ключ"},
      {"is larger than a file of access codes can be (1 MiB)",
       "больше, чем может быть файл кодов доступа (1 МиБ)"},
      {"is damaged at line {1}: nothing changed", "повреждён в строке {1}: ничего не изменено"},
      {"is being changed by another program; try again",
       "его сейчас меняет другая программа; повторите попытку"},
      {"Write the gradebook for a learning-management system's grade import: a row per named "
       "student (group, number, name, id), per topic with a solver the answers found, the "
       "checks used and the late checks, then the answers found and the topics complete.",
       "Записать ведомость для импорта оценок в систему управления обучением: строка на каждого "
       "студента с фамилией (группа, номер, фамилия, идентификатор), по каждой теме, у которой "
       "есть решатель, найденные ответы, использованные проверки и проверки после срока, затем "
       "всего найденных ответов и полностью сданных тем."},
      {"csv (split by commas), csv-semicolon (split by semicolons, for a spreadsheet that writes "
       "a decimal comma) or, where the tool was built with it, xlsx (an Excel workbook); this "
       "one writes {1}; default csv",
       "csv (через запятую), csv-semicolon (через точку с запятой, для электронных таблиц с "
       "десятичной запятой) или, если программа собрана с ним, xlsx (книга Excel); эта "
       "записывает {1}; по умолчанию csv"},
      {"Write the gradebook to this file (replaced if it exists) instead of the standard output",
       "Записать ведомость в этот файл (заменив существующий) вместо стандартного вывода"},
      {"the gradebook would overwrite the register {1}",
       "ведомость записалась бы поверх журнала студентов {1}"},
      {"The service's private folder of the course (default: private beside DIR)",
       "Закрытая папка сервиса для курса (по умолчанию private рядом с DIR)"},
      {"Copy the course in DIR, its register, journal and other files and its private state, "
       "into the new folder OUT while checks go on: every record is read whole and the journal "
       "holds every check the copy counts.",
       "Скопировать курс из DIR — журнал студентов, журнал проверок, другие файлы и закрытую "
       "папку сервиса — в новую папку OUT, не прерывая проверок: каждая запись читается целиком, "
       "и журнал проверок содержит каждую проверку, учтённую в копии."},
      {"The register's folder", "Папка журнала студентов"},
      {"The backup's folder, made new", "Папка резервной копии (создаётся новая)"},
      {"Backed up {1} into {2}.", "Резервная копия {1} записана в {2}."},
      {"Put the backup BACKUP in the place of the course in DIR: only into a new folder or a "
       "stopped course, which no service serves and no check uses.",
       "Восстановить резервную копию BACKUP на место курса в DIR: только в новую папку или в "
       "остановленный курс, который не обслуживает сервис и не использует проверка."},
      {"The folder that backup made", "Папка, созданная командой backup"},
      {"Restored {1} into {2}.", "Резервная копия {1} восстановлена в {2}."},
  };
  // The reference stays valid until the program's static objects are destroyed, so callers may
  // keep it without copying the table.
  return catalogue;
}

}  // namespace ortan
