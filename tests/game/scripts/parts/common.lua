-- Shared by the per-class scripts: the fixed error text of a binding, without the
-- position Lua puts in front and without the words after it on the argument that did
-- not fit (test_scripting checks those).
function bindingText(message)
  local text = tostring(message):gsub('^[^\n]-:%d+: ', '')
  for _, detail in ipairs({'argument #%d+ %(to [^ ]+%) expected [^\n]-, got [^\n]*$',
                           'self %(to [^ ]+%) expected [^\n]-, got [^\n]*$'}) do
    local stripped, count = text:gsub(': ' .. detail, '')
    if count == 0 then stripped = text:gsub(detail, '') end
    text = stripped
  end
  return text
end

-- The binding's fixed text of a protected call.
function errorOf(f, ...)
  local ok, message = pcall(f, ...)
  if ok then return 'no error' end
  return bindingText(message)
end
