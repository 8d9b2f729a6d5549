-- Shared by the per-class scripts: the error text of a protected call without the
-- position Lua puts in front.
function errorOf(f, ...)
  local ok, message = pcall(f, ...)
  if ok then return 'no error' end
  return (tostring(message):gsub('^[^\n]-:%d+: ', ''))
end
