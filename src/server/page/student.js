// The checker window's behaviour on the student's page: the filters of its fields, its two
// states, the check-in and the check through the service's API, its boxes and its about box.
"use strict";

// ---- The window's conversions of typed text (src/number_text/conversion.cpp) ----

const isDigit = (c) => c >= "0" && c <= "9";

function hexDigitValue(c) {
  if (isDigit(c)) return c.charCodeAt(0) - 48;
  if (c >= "a" && c <= "f") return c.charCodeAt(0) - 87;
  if (c >= "A" && c <= "F") return c.charCodeAt(0) - 55;
  return -1;
}

// Only the space counts as a leading space.
function skipLeadingSpaces(text) {
  let i = 0;
  while (i < text.length && text[i] === " ") ++i;
  return text.slice(i);
}

// A 32-bit pattern, read as a signed value.
function hexToInt(digits) {
  if (digits === "") return null;
  let value = 0;
  for (const c of digits) {
    const digit = hexDigitValue(c);
    if (digit < 0) return null;
    value = value * 16 + digit;
    if (value > 0xffffffff) return null;
  }
  return value | 0;
}

function decimalToInt(text) {
  let negative = false;
  if (text !== "" && (text[0] === "+" || text[0] === "-")) {
    negative = text[0] === "-";
    text = text.slice(1);
  }
  if (text === "") return null;
  let value = 0;
  for (const c of text) {
    if (!isDigit(c)) return null;
    value = value * 10 + (c.charCodeAt(0) - 48);
    if (value > 2147483648) return null;
  }
  if (negative) value = -value;
  if (value > 2147483647) return null;
  return value;
}

function textToInt(text) {
  text = skipLeadingSpaces(text);
  if (text.startsWith("0x") || text.startsWith("0X")) return hexToInt(text.slice(2));
  if (text.startsWith("$") || text.startsWith("x") || text.startsWith("X")) {
    return hexToInt(text.slice(1));
  }
  return decimalToInt(text);
}

const textToIntOrZero = (text) => textToInt(text) ?? 0;

// The answers' digits accumulate in the x87 extended format: a 64-bit mantissa, each product
// and sum rounded to nearest (ties to even), infinite from 2^16384 on. A finite value is held
// exactly as mantissa * 2^shift.
const kMantissaLimit = 1n << 64n;
const kOverflowBit = 16384;

// The bits a mantissa takes beyond 64; the values held here have at most 72.
function bitsBeyond64(n) {
  let beyond = 0;
  while (n >> BigInt(64 + beyond) !== 0n) ++beyond;
  return beyond;
}

// The zero bits above the highest one of a value below 2^64.
function leadingZeros64(n) {
  const high = Number(n >> 32n);
  return high !== 0 ? Math.clz32(high) : 32 + Math.clz32(Number(n & 0xffffffffn));
}

// exact * 2^shift rounded to the extended grid, or null where that is infinite.
function roundToExtended(exact, shift) {
  let mantissa = exact;
  let scale = shift;
  const dropped = bitsBeyond64(exact);
  if (dropped > 0) {
    const bits = BigInt(dropped);
    mantissa = exact >> bits;
    const rest = exact - (mantissa << bits);
    const half = 1n << (bits - 1n);
    if (rest > half || (rest === half && (mantissa & 1n) === 1n)) ++mantissa;
    scale += dropped;
    if (mantissa === kMantissaLimit) {
      mantissa >>= 1n;
      ++scale;
    }
  }
  if (mantissa !== 0n && 64 - leadingZeros64(mantissa) + scale > kOverflowBit) return null;
  return { mantissa, shift: scale };
}

// value * 10 + digit, each operation rounded; null (infinity) stays null.
function accumulateDigit(value, digit) {
  if (value === null) return null;
  const product = roundToExtended(value.mantissa * 10n, value.shift);
  if (product === null) return null;
  // The sum is held exactly in units of 2^unit, at most 8 bits below the mantissa's last one:
  // a digit smaller than the unit cannot reach the rounding bit, it only breaks a tie upwards.
  const grow = Math.min(product.shift, 8);
  const unit = product.shift - grow;
  const whole = (product.mantissa << BigInt(grow)) + BigInt(Math.floor(digit / 2 ** unit));
  return roundWithSticky(whole, unit, digit % 2 ** unit !== 0);
}

// (whole + a positive amount below one unit when sticky) * 2^unit rounded to the extended grid.
function roundWithSticky(whole, unit, sticky) {
  const dropped = bitsBeyond64(whole);
  if (dropped === 0) return roundToExtended(whole, unit);
  const bits = BigInt(dropped);
  let mantissa = whole >> bits;
  const rest = whole - (mantissa << bits);
  const half = 1n << (bits - 1n);
  if (rest > half || (rest === half && (sticky || (mantissa & 1n) === 1n))) ++mantissa;
  return roundToExtended(mantissa, unit + dropped);
}

// The digits of the last text, and their value: a field's filter runs at every key, and a
// text typed at its end goes on from where the last one stopped.
let lastDigits = "";
let lastValue = { mantissa: 0n, shift: 0 };

function accumulateDigits(digits) {
  let value = { mantissa: 0n, shift: 0 };
  let from = 0;
  if (digits.startsWith(lastDigits)) {
    value = lastValue;
    from = lastDigits.length;
  }
  for (let i = from; i < digits.length; ++i) {
    value = accumulateDigit(value, digits.charCodeAt(i) - 48);
  }
  lastDigits = digits;
  lastValue = value;
  return value;
}

// Every finite value > 0 lies in [10^-4951, 10^4933): beyond this power of ten the result is
// surely 0 or surely too large.
const kExponentBeyondRange = 9900;
// An exponent beyond this is held at it, as the window holds it.
const kExponentBound = 1e17;
// Scaled answers from (2^65 - 1) * 2^16319 on round to 2^16384, beyond the extended range.
const kFirstBeyondRange = ((1n << 65n) - 1n) << 16319n;

// Whether the text converts as an answer: the syntax of TextToReal, and a result within the
// extended range.
function textToRealConverts(text) {
  text = skipLeadingSpaces(text);
  let pos = 0;
  if (pos < text.length && (text[pos] === "+" || text[pos] === "-")) ++pos;
  if (pos === text.length) return false;

  const wholeStart = pos;
  while (pos < text.length && isDigit(text[pos])) ++pos;
  let digits = text.slice(wholeStart, pos);
  let fractionDigits = 0;
  if (pos < text.length && text[pos] === ".") {
    const fractionStart = ++pos;
    while (pos < text.length && isDigit(text[pos])) ++pos;
    fractionDigits = pos - fractionStart;
    digits += text.slice(fractionStart, pos);
  }
  let exponent = 0;
  if (pos < text.length && (text[pos] === "e" || text[pos] === "E")) {
    ++pos;
    let negativeExponent = false;
    if (pos < text.length && (text[pos] === "+" || text[pos] === "-")) {
      negativeExponent = text[pos] === "-";
      ++pos;
    }
    if (pos === text.length || !isDigit(text[pos])) return false;
    while (pos < text.length && isDigit(text[pos])) {
      exponent = Math.min(exponent * 10 + (text.charCodeAt(pos++) - 48), kExponentBound);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (pos !== text.length) return false;

  const value = accumulateDigits(digits);
  if (value === null) return false;
  const power = exponent - fractionDigits;
  if (value.mantissa === 0n || power <= 0) return true;
  if (power > kExponentBeyondRange) return false;
  const exact = (value.mantissa << BigInt(value.shift)) * 10n ** BigInt(power);
  return exact < kFirstBeyondRange;
}

// ---- The filters, run on every change of a field ----

// Empty text is kept; otherwise the integer value (0 if it does not convert) must be in range.
function identificationKeeps(text, maximum) {
  if (text === "") return true;
  const value = textToIntOrZero(text);
  return value >= 1 && value <= maximum;
}

// A lone minus sign stays so that a negative answer can be typed.
function answerKeeps(text) {
  return text === "" || text === "-" || textToRealConverts(text);
}

function filterKeeps(field) {
  switch (field.dataset.filter) {
    case "identification":
      return identificationKeeps(field.value, Number(field.dataset.max));
    case "answer":
      return answerKeeps(field.value);
    default:
      return true;
  }
}

// ---- The page ----

const byId = (id) => document.getElementById(id);

// The fields and labels as the page marks them; the rest by their design names.
const identificationFields = [...document.querySelectorAll("input[data-key]")];
const answerFields = [...document.querySelectorAll("input[data-answer]")].sort(
  (a, b) => Number(a.dataset.answer) - Number(b.dataset.answer),
);
const verdictLabels = answerFields.map((field) => byId(field.getAttribute("aria-describedby")));
const nameField = byId("Edit4");
const codeField = byId("AccessCode");
const answersHeading = byId("abcRotLabel6");
const checkInButton = byId("Button2");
const checkButton = byId("Button3");
const cancelButton = byId("Button4");
const exitButton = byId("Button1");
const aboutButton = byId("Button5");
const statusLine = byId("Status");
const confirmedName = byId("ConfirmBoxName");
const nameCaption = byId("abcRotLabel4").textContent;
// The window's captions for the service's values.
const captions = byId("Form1").dataset;
const verdictCaptions = { correct: captions.correct, wrong: captions.wrong };
const countCaptionPrefix = captions.countPrefix;
const deadlineCaptionSeparator = captions.deadlineSeparator;
const startingHeading = answersHeading.textContent;

let token = null;
let busy = false;

function announce(text) {
  statusLine.textContent = text;
}

// ---- The focus, moved as the window moves it ----

// The controls that take the focus, in the window's tab order.
const tabOrder = [...document.querySelectorAll(".form button, .form input")];

// A field takes the focus with its text selected, as the window's fields do (at start, by Tab,
// back from a box), so that what is typed replaces it.
function giveFocus(control) {
  control.focus();
  if (control instanceof HTMLInputElement) control.select();
}

// The next control after `control` that can take the focus, round the tab order.
function giveFocusAfter(control) {
  const at = tabOrder.indexOf(control);
  for (let step = 1; step <= tabOrder.length; ++step) {
    const next = tabOrder[(at + step) % tabOrder.length];
    if (!next.disabled) {
      giveFocus(next);
      return;
    }
  }
}

// A control disabled while it has the focus hands it on to the next, as the window's toolkit
// does: after a check the focus goes from the check button on, never nowhere.
function setEnabled(control, enabled) {
  const hadFocus = document.activeElement === control;
  control.disabled = !enabled;
  if (hadFocus && !enabled) giveFocusAfter(control);
}

// Back from a box: the control that had the focus has it again, or the next one where it has been
// disabled meanwhile.
function giveFocusBack(control) {
  if (!tabOrder.includes(control)) return;
  if (control.disabled) {
    giveFocusAfter(control);
  } else {
    giveFocus(control);
  }
}

function enterIdentificationState() {
  setEnabled(checkInButton, true);
  setEnabled(checkButton, false);
  setEnabled(cancelButton, false);
}

function enterAnsweringState() {
  setEnabled(checkInButton, false);
  setEnabled(checkButton, true);
  setEnabled(cancelButton, true);
}

function setVerdict(i, text) {
  verdictLabels[i].textContent = text;
}

function clearAnswersAndVerdicts() {
  answerFields.forEach((field) => {
    field.value = "";
  });
  verdictLabels.forEach((label) => {
    label.textContent = "";
  });
}

// ---- Boxes ----

// Shows a box modally; resolves with the value of the button that left it ("yes", "no", "ok").
// Esc answers with the box's escape button, Enter presses the focused one, the default at first.
function showBox(dialog, title, text) {
  if (title !== undefined) byId(`${dialog.id}Title`).textContent = title;
  if (text !== undefined) byId(`${dialog.id}Text`).textContent = text;
  const focusedBefore = document.activeElement;
  return new Promise((resolve) => {
    const buttons = [...dialog.querySelectorAll("button")];
    const leave = (answer) => {
      buttons.forEach((button) => button.removeEventListener("click", onClick));
      dialog.removeEventListener("cancel", onCancel);
      dialog.removeEventListener("keydown", onKey);
      dialog.close(answer);
      giveFocusBack(focusedBefore);
      resolve(answer);
    };
    const onClick = (event) => leave(event.currentTarget.value);
    const onCancel = (event) => {
      event.preventDefault();
      leave(dialog.dataset.escape);
    };
    // Enter away from the buttons presses the default one.
    const onKey = (event) => {
      if (event.key !== "Enter" || event.target instanceof HTMLButtonElement) return;
      event.preventDefault();
      leave(dialog.querySelector("button[autofocus]").value);
    };
    buttons.forEach((button) => button.addEventListener("click", onClick));
    dialog.addEventListener("cancel", onCancel);
    dialog.addEventListener("keydown", onKey);
    dialog.showModal();
    dialog.querySelector("[autofocus]")?.focus();
  });
}

function showMessage(box) {
  return showBox(byId("MessageBox"), box.title, box.text);
}

// A failure without a box of the service's own: no answer, or none it could send.
const kNoConnectionBox = { title: document.title, text: "Нет связи с сервером" };

// ---- Requests ----

// The response's status and body, or null where the service could not be reached. `path` is
// relative to the page ("api/v2/check"), so that a course's page at /c/NAME/ posts to its own
// course as the page at / does.
async function post(path, body) {
  let response;
  try {
    response = await fetch(path, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify(body),
      cache: "no-store",
      credentials: "same-origin",
    });
  } catch {
    return null;
  }
  let json = null;
  try {
    json = await response.json();
  } catch {
    json = null;
  }
  return { ok: response.ok, json };
}

async function showFailure(result) {
  const box = result?.json?.box;
  await showMessage(box && typeof box.title === "string" ? box : kNoConnectionBox);
}

// Only one request at a time, as the window's handlers run one at a time.
async function exclusively(action) {
  if (busy) return;
  busy = true;
  try {
    await action();
  } finally {
    busy = false;
  }
}

// ---- Handlers ----

// Check-in: the identification as the window reads it, the name, the confirmation, then the
// answering state with the count and the answers already found.
async function checkIn() {
  clearAnswersAndVerdicts();
  const request = {};
  for (const field of identificationFields) {
    if (field.value === "") return;
    const value = textToIntOrZero(field.value);
    if (value < 1 || value > Number(field.dataset.max)) {
      field.value = "";
      return;
    }
    request[field.dataset.key] = value;
  }
  const code = codeField.value.trim();
  if (code !== "") request.code = code;

  const result = await post("api/v2/check-in", request);
  if (result === null || !result.ok || result.json === null) {
    await showFailure(result);
    return;
  }
  const answer = result.json;
  nameField.value = answer.name;
  // The confirmation reads it out with its question.
  confirmedName.textContent = `${nameCaption}: ${answer.name}`;
  const confirmed = await showBox(byId("ConfirmBox"), answer.confirm?.title, answer.confirm?.text);
  if (confirmed === "no") return;

  token = answer.token;
  enterAnsweringState();
  // The count, and the topic's deadline where the course sets one.
  let heading = countCaptionPrefix + answer.count;
  if (typeof answer.deadline_text === "string") {
    heading += deadlineCaptionSeparator + answer.deadline_text;
  }
  answersHeading.textContent = heading;
  answersHeading.classList.add("set");
  answer.found.forEach((found, i) => {
    setEnabled(answerFields[i], !found);
    setVerdict(i, found ? verdictCaptions.correct : "");
  });
  announce(heading);
}

// The verdicts given ("correct", "wrong"; null where none was), as their captions.
function showVerdicts(verdicts) {
  const said = [];
  verdicts.forEach((verdict, i) => {
    if (verdict === null) return;
    setVerdict(i, verdictCaptions[verdict]);
    said.push(`${i + 1}: ${verdictCaptions[verdict]}`);
  });
  announce(said.join(", "));
}

// Check: the six answers as typed, "" where locked; the verdicts, or the service's box.
async function check() {
  const answers = answerFields.map((field) => (field.disabled ? "" : field.value));
  const result = await post("api/v2/check", { token, answers });
  if (result === null || !result.ok || result.json === null) {
    if (result?.json?.error === "token_expired") {
      token = null;
      enterIdentificationState();
    }
    await showFailure(result);
    return;
  }
  const answer = result.json;
  switch (answer.outcome) {
    case "checked":
      showVerdicts(answer.verdicts);
      token = null;
      enterIdentificationState();
      break;
    case "refused":
      await showMessage(answer.box);
      break;
    case "missing_topic":
    case "late":
      // No check of the topic can be made: the student checks in anew.
      await showMessage(answer.box);
      token = null;
      enterIdentificationState();
      break;
    default:
      // An answer that does not convert (a lone minus sign): nothing happens.
      break;
  }
}

function cancel() {
  token = null;
  enterIdentificationState();
}

// A page cannot end: exit leaves the page as it was first shown, for the next student.
function exit() {
  token = null;
  for (const field of document.querySelectorAll(".form input")) {
    field.value = field.defaultValue;
    field.disabled = false;
  }
  verdictLabels.forEach((label) => {
    label.textContent = "";
  });
  answersHeading.textContent = startingHeading;
  answersHeading.classList.remove("set");
  enterIdentificationState();
  announce("");
  giveFocus(identificationFields[0]);
}

// The about box does not block the window; OK, Enter and Esc hide it.
function showAbout() {
  const about = byId("AboutBox");
  if (!about.open) about.show();
  about.querySelector("[autofocus]")?.focus();
}

function hideAbout() {
  byId("AboutBox").close();
  aboutButton.focus();
}

// ---- Wiring ----

// A pressed button takes the focus, as the window's buttons do, whatever the browser's habit.
for (const button of tabOrder) {
  if (button instanceof HTMLButtonElement) button.addEventListener("click", () => button.focus());
}

for (const field of document.querySelectorAll("input[data-filter]")) {
  field.addEventListener("input", () => {
    if (!filterKeeps(field)) field.value = "";
  });
}
checkInButton.addEventListener("click", () => exclusively(checkIn));
checkButton.addEventListener("click", () => exclusively(check));
cancelButton.addEventListener("click", cancel);
exitButton.addEventListener("click", exit);
aboutButton.addEventListener("click", showAbout);
byId("AboutBox-OKButton").addEventListener("click", hideAbout);
byId("AboutBox").addEventListener("keydown", (event) => {
  if (event.key === "Escape") {
    event.preventDefault();
    hideAbout();
  }
});

// At start the group field has the focus, its text selected.
giveFocus(identificationFields[0]);
