// Name suggestions while typing into the name box: the names the program's
// name box suggests, offered by the browser under the box. The pages work
// the same without this script.
"use strict";
document.addEventListener("DOMContentLoaded", () => {
  const box = document.querySelector("input[data-navrhy]");
  const list = document.getElementById("navrhy");
  if (!box || !list || !window.fetch) return;
  const loose = box.form ? box.form.querySelector("input[name=volne]") : null;
  let timer = 0;
  let asked = "";
  box.addEventListener("input", () => {
    clearTimeout(timer);
    timer = setTimeout(async () => {
      const text = box.value.trim();
      const key = text + (loose && loose.checked ? "\u0001" : "");
      if (key === asked) return;
      asked = key;
      if (!text) { list.replaceChildren(); return; }
      const url = box.dataset.navrhy + "?text=" + encodeURIComponent(text) + (loose && loose.checked ? "&loose=1" : "");
      try {
        const answer = await fetch(url, { headers: { "Accept": "application/json" } });
        if (!answer.ok || key !== asked) return;
        const names = (await answer.json()).names || [];
        list.replaceChildren(...names.map((name) => {
          const option = document.createElement("option");
          option.value = name;
          return option;
        }));
      } catch (e) {
        // No suggestions: the search still works.
      }
    }, 150);
  });
});
